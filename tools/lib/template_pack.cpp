/*
 * Packs a template folder into a ZIP archive. It refuses an archive path inside the folder, lists
 * the files to pack, and adds each one with its modification time. The whole archive is built in
 * memory and written in one atomic step.
 */
#include "template_pack.h"

#include <sstream>
#include <stdexcept>

#include "template_files.h"
#include "velmcommon/files.h"
#include "zip_writer.h"

namespace velmtools {

namespace fs = std::filesystem;

namespace {

// An empty result means no relative path exists, and a leading ".." means the path lies outside;
// the folder itself gives "." and so counts as inside.
bool IsInside(const fs::path& path, const fs::path& folder) {
  const fs::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

void PackTemplateFolder(const fs::path& folder, const fs::path& archive) {
  // Both paths are made absolute and canonical first, so different spellings of the same place
  // compare equal.
  const fs::path absoluteFolder = fs::weakly_canonical(fs::absolute(folder));
  const fs::path absoluteArchive = fs::weakly_canonical(fs::absolute(archive));
  // An archive inside the folder would be packed into its own next version.
  if (IsInside(absoluteArchive, absoluteFolder)) {
    throw std::runtime_error(archive.string() + ": the archive must not lie inside the template folder");
  }
  const std::vector<TemplateFile> files = ListTemplateFiles(absoluteFolder);
  if (files.empty()) throw std::runtime_error(folder.string() + ": no files to pack");
  std::ostringstream out;
  ZipWriter writer(out);
  for (const auto& file : files) {
    const std::string bytes = velmcommon::ReadWholeFile(file.path.string());
    const Bytes content(bytes.begin(), bytes.end());
    try {
      writer.Add(file.memberName, content, ToDosTimestamp(file.modified));
    } catch (const std::runtime_error& error) {
      // The writer names the member; say which folder it came from.
      throw std::runtime_error(folder.string() + "/" + error.what());
    }
  }
  // Finish completes the archive in memory; the target file is only written after every member has
  // been added.
  writer.Finish();
  velmcommon::WriteFileAtomically(absoluteArchive.string(), out.str());
}

}  // namespace velmtools
