/*
 * Does the same lookup with wide-character Win32 calls: names are converted from UTF-8, and if no
 * exact path exists, every entry of the folder is compared with SameText.
 */
#include <windows.h>

#include <velmkit/strings.h>

#include "folder_lookup.h"
#include "velmcommon/wide_text.h"

namespace velmcore {

// Windows' file systems mostly match names ignoring case already; the search
// matters in folders marked case-sensitive.
std::string EntryNameIgnoringCase(const std::string& folder, const std::string& name) {
  const auto exact = velmcommon::WideFromUtf8(folder + "\\" + name);
  const auto pattern = velmcommon::WideFromUtf8(folder + "\\*");
  // A name or folder that cannot be converted to wide text is returned unchanged, as is one whose
  // exact path exists.
  if (!exact || !pattern || GetFileAttributesW(exact->c_str()) != INVALID_FILE_ATTRIBUTES) return name;
  WIN32_FIND_DATAW entry{};
  HANDLE search = FindFirstFileExW(pattern->c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return name;
  std::string match;
  int matches = 0;
  do {
    const std::string entryName = velmcommon::Utf8FromWide(entry.cFileName);
    if (velmkit::SameText(entryName, name)) {
      match = entryName;
      ++matches;
    }
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return matches == 1 ? match : name;
}

}  // namespace velmcore
