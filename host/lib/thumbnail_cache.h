// Small previews of a project's pictures (JPEG, PNG, WebP, GIF), made once
// and kept in a cache folder outside the project, so that nothing of them is
// ever published.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace velmhost {

// Thumbnails not in the cache are made by a few workers, one a core, so that
// a page asking for a screenful at once does not have every request decode
// at the same time; the request asked last goes first, as that is the part
// of the page in view now. The cache file is written after the thumbnail
// went to its caller.
class ThumbnailCache {
 public:
  // `folder` is made (owner only) when it is missing. A thumbnail's shorter
  // side is at least `side` pixels unless the picture is smaller.
  explicit ThumbnailCache(std::filesystem::path folder, int side = 160);
  // Lets the workers finish what they took and stops them.
  ~ThumbnailCache();
  ThumbnailCache(const ThumbnailCache&) = delete;
  ThumbnailCache& operator=(const ThumbnailCache&) = delete;

  // A JPEG thumbnail of the file `key` (its absolute path) of that size and
  // modification time (ns): from the cache when it holds one, else made by a
  // worker from the bytes that `read` gives (called on the worker's thread
  // while this call waits) and stored through a temporary file. Nothing when
  // they are no picture DecodeForThumbnail takes.
  std::optional<std::string> Thumbnail(const std::string& key, std::uintmax_t size, long long modifiedNs,
                                       const std::function<std::optional<std::string>()>& read);

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  struct Job;
  void Work();

  std::filesystem::path folder_;
  int side_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<Job*> jobs_;  // newest first
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

// A JPEG of the picture scaled down as DecodeForThumbnail does. Nothing when
// the bytes are no picture it takes.
std::optional<std::string> MakeThumbnail(const std::string& picture, int side);

}  // namespace velmhost
