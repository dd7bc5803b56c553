/*
 * Validates class folder names. ClassNameProblem runs its checks in a fixed order and returns the
 * first reason that applies, so a name with several problems reports only the earliest.
 * IsSingleFolderName is a separate, narrower check.
 */
#include "class_name_check.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "velmcommon/utf8.h"

namespace velmcore {
namespace {

constexpr size_t kMaxNameBytes = 255;

bool IsReservedDeviceName(const std::string& name) {
  static const std::array<const char*, 22> reserved = {"CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4",
                                                       "COM5", "COM6", "COM7", "COM8", "COM9", "LPT1", "LPT2", "LPT3",
                                                       "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
  // The stem is everything before the first dot, upper-cased in ASCII, so "con.txt" and
  // "Com1.tar.gz" count as reserved while "CONSOLE" does not.
  std::string stem = name.substr(0, name.find('.'));
  std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return std::toupper(c); });
  return std::any_of(reserved.begin(), reserved.end(), [&](const char* r) { return stem == r; });
}

}  // namespace

bool IsSingleFolderName(const std::string& name) {
  // The explicit length of three keeps the NUL in the search set; a plain literal would end before
  // it.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string ClassNameProblem(const std::string& name) {
  // This also catches the empty name, since find_first_not_of on "" gives npos, and so keeps
  // name.back() below from running on an empty string.
  if (name.find_first_not_of(" .") == std::string::npos) {
    return "a class name needs a letter or digit; it cannot be empty or only blanks and dots";
  }
  // The descriptor and every file system the project goes to keep names as
  // Unicode text; other bytes make a folder that no item can name.
  if (!velmcommon::IsValidUtf8(name)) {
    return "a class name must be text in UTF-8";
  }
  if (name.find_first_of("/\\") != std::string::npos) {
    return "a class name cannot contain / or \\";
  }
  if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
    return "a class name cannot contain control characters";
  }
  if (name.find_first_of("<>:\"|?*") != std::string::npos) {
    return "a class name cannot contain any of < > : \" | ? *";
  }
  if (name.back() == ' ' || name.back() == '.') {
    return "a class name cannot end with a blank or a dot";
  }
  if (IsReservedDeviceName(name)) {
    return "a class name cannot be a device name such as CON, NUL, COM1 or LPT1";
  }
  // The limit counts UTF-8 bytes, not characters: 128 copies of the two-byte U+00E9 make 256 bytes
  // and are refused.
  if (name.size() > kMaxNameBytes) {
    return "a class name can be at most 255 bytes long";
  }
  return {};
}

}  // namespace velmcore
