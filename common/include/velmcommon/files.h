// Whole-file reads and crash-safe writes, shared by the host, its framework
// library, the build tools and the engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmcommon {

// A file that cannot be read or written; the message names the file and the cause.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A new version of `target`, written to a temporary file in the target's
// folder and put in its place only by Commit, so that readers see the old
// file or the complete new one, never a part, even after a crash.
//
// The temporary file has an unpredictable name and is created exclusively,
// so a link planted in the folder is never followed and two writers of one
// target (threads or processes) never share a temporary file; the last
// Commit wins. A link at the target itself is replaced, not followed.
// The new file gets the permissions of the file it replaces, or those of any
// new file (the process's umask and the folder's default rules); the umask
// is never changed, so other threads are not disturbed.
class AtomicFile {
 public:
  // Creates the temporary file. Throws FileError (the folder is missing or
  // not writable).
  explicit AtomicFile(std::string target);
  // Removes the temporary file unless Commit succeeded.
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Appends bytes. Throws FileError.
  void Write(std::string_view bytes);
  // Flushes the data to the disk, renames the file into place and flushes
  // the folder. Throws FileError; the old target is then untouched.
  void Commit();
  // As Commit, but never replaces anything at the target, even an entry that
  // appeared meanwhile: false, and nothing changed, when the name is taken.
  bool CommitIfAbsent();

  const std::string& Target() const { return target_; }

 private:
  void FlushAndClose();
  void Discard() noexcept;
  [[noreturn]] void Fail(const std::string& what, int error);

  std::string target_;
  std::string temporary_;
  std::intptr_t handle_;  // the platform's handle of the open temporary file
  bool done_ = false;
};

// Whether `fileName` (no folders) has the form of an AtomicFile's temporary
// file, as one left behind by a process that ended before its Commit has.
bool IsTemporaryFileName(const std::string& fileName);

// The whole of `content` as the new `target`, through AtomicFile.
void WriteFileAtomically(const std::string& target, std::string_view content);

// The whole file. Throws FileError naming it when it cannot be read.
std::string ReadWholeFile(const std::string& path);

}  // namespace velmcommon
