// Module resources on Windows: the library's own resource section, read with
// the Windows resource API. A library is opened as data only, so that none of
// its code runs; a module's form reads its string from its own loaded image.
#include <windows.h>

#include <cstring>

#include "velmcommon/wide_text.h"
#include "velmkit/resources.h"

namespace velmkit {

ResourceError::~ResourceError() = default;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The bytes of one resource, or nothing when the library has none of that
// type and name.
bool FindBytes(HMODULE module, LPCWSTR type, LPCWSTR name, Bytes& bytes) {
  HRSRC found = FindResourceW(module, name, type);
  if (found == nullptr) return false;
  const DWORD size = SizeofResource(module, found);
  const void* data = LockResource(LoadResource(module, found));
  if (data == nullptr && size > 0) return false;
  const auto* begin = static_cast<const std::uint8_t*>(data);
  bytes.assign(begin, begin + size);
  return true;
}

// Little-endian fields of one resource, refusing to run past its end.
class Reader {
 public:
  Reader(const Bytes& bytes, std::string where) : FBytes(bytes), FWhere(std::move(where)) {}

  std::uint16_t U16(size_t at) const {
    Need(at, 2);
    return static_cast<std::uint16_t>(FBytes[at] | (FBytes[at + 1] << 8));
  }
  std::uint32_t U32(size_t at) const { return U16(at) | (static_cast<std::uint32_t>(U16(at + 2)) << 16); }
  void Need(size_t at, size_t length) const {
    if (at > FBytes.size() || length > FBytes.size() - at) throw ResourceError(FWhere + ": record runs past its end");
  }
  // UTF-16 text of `units` code units at `at`, in UTF-8.
  std::string Text(size_t at, size_t units) const {
    Need(at, units * 2);
    std::wstring wide(units, L'\0');
    for (size_t i = 0; i < units; ++i) wide[i] = static_cast<wchar_t>(U16(at + 2 * i));
    return velmcommon::Utf8FromWide(wide);
  }
  // Zero-terminated UTF-16 text at `at` that must end before `end`; `at`
  // moves past the terminator.
  std::string TerminatedText(size_t& at, size_t end) const {
    size_t units = 0;
    while (U16(at + 2 * units) != 0) {
      if (at + 2 * units >= end) throw ResourceError(FWhere + ": text runs past its record");
      ++units;
    }
    std::string text = Text(at, units);
    at += 2 * (units + 1);
    return text;
  }
  const Bytes& All() const { return FBytes; }
  const std::string& Where() const { return FWhere; }

 private:
  const Bytes& FBytes;
  std::string FWhere;
};

// A string table block holds the strings (block - 1) * 16 to (block - 1) * 16 + 15,
// each as a UTF-16 unit count and the units; an empty one is absent.
void ParseStringBlock(const Bytes& bytes, std::uint32_t block, const std::string& where,
                      std::map<std::uint32_t, std::string>& strings) {
  Reader reader(bytes, where);
  size_t at = 0;
  for (std::uint32_t i = 0; i < 16 && at < bytes.size(); ++i) {
    const std::uint16_t units = reader.U16(at);
    if (units > 0) strings[(block - 1) * 16 + i] = reader.Text(at + 2, units);
    at += 2 + 2 * size_t{units};
  }
}

BOOL CALLBACK AddStringBlock(HMODULE module, LPCWSTR /*type*/, LPWSTR name, LONG_PTR found) {
  if (IS_INTRESOURCE(name))
    static_cast<std::vector<std::uint32_t>*>(reinterpret_cast<void*>(found))
        ->push_back(static_cast<std::uint32_t>(reinterpret_cast<ULONG_PTR>(name)));
  (void)module;
  return TRUE;
}

std::map<std::uint32_t, std::string> ParseStrings(HMODULE module, const std::string& where) {
  std::vector<std::uint32_t> blocks;
  EnumResourceNamesW(module, MAKEINTRESOURCEW(6) /* RT_STRING */, AddStringBlock, reinterpret_cast<LONG_PTR>(&blocks));
  std::map<std::uint32_t, std::string> strings;
  for (std::uint32_t block : blocks) {
    Bytes bytes;
    if (FindBytes(module, MAKEINTRESOURCEW(6), MAKEINTRESOURCEW(block), bytes)) {
      ParseStringBlock(bytes, block, where + " string block " + std::to_string(block), strings);
    }
  }
  return strings;
}

// An icon image as the uncompressed BMP file it was made from: the image's
// bitmap header with its own height (an icon's counts its mask too), its
// colour table and colour bits, without the transparency mask.
ModuleIcon IconAsBitmap(const Bytes& image, const std::string& where) {
  Reader reader(image, where);
  const std::uint32_t headerSize = reader.U32(0);
  if (headerSize < 40) throw ResourceError(where + ": not a bitmap image");
  ModuleIcon icon;
  icon.width = static_cast<std::int32_t>(reader.U32(4));
  icon.height = static_cast<std::int32_t>(reader.U32(8)) / 2;
  icon.bitCount = reader.U16(14);
  if (icon.width <= 0 || icon.height <= 0 || icon.width > 256 || icon.height > 256) {
    throw ResourceError(where + ": image of an impossible size");
  }
  std::uint32_t colours = reader.U32(32);
  if (colours == 0 && icon.bitCount <= 8) colours = 1u << icon.bitCount;
  const size_t bitsAt = headerSize + 4 * size_t{colours};
  const size_t rowBytes = (static_cast<size_t>(icon.width) * static_cast<size_t>(icon.bitCount) + 31) / 32 * 4;
  const size_t bitsSize = rowBytes * static_cast<size_t>(icon.height);
  reader.Need(bitsAt, bitsSize);

  const auto fileSize = static_cast<std::uint32_t>(14 + bitsAt + bitsSize);
  const auto bitsOffset = static_cast<std::uint32_t>(14 + bitsAt);
  icon.bytes = {'B', 'M'};
  for (std::uint32_t value : {fileSize, std::uint32_t{0}, bitsOffset}) {
    for (int shift = 0; shift < 32; shift += 8) icon.bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  }
  icon.bytes.insert(icon.bytes.end(), image.begin(), image.begin() + static_cast<std::ptrdiff_t>(bitsAt + bitsSize));
  const auto height = static_cast<std::uint32_t>(icon.height);
  for (int i = 0; i < 4; ++i)
    icon.bytes[14 + 8 + static_cast<size_t>(i)] = static_cast<std::uint8_t>(height >> (8 * i));
  return icon;
}

// MAINICON: the group lists its images (6-byte head, 14-byte entries whose
// last field is the image's identifier).
std::vector<ModuleIcon> ParseIcons(HMODULE module, const std::string& where) {
  Bytes group;
  std::vector<ModuleIcon> icons;
  if (!FindBytes(module, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */, L"MAINICON", group)) return icons;
  Reader reader(group, where + " MAINICON");
  const std::uint16_t count = reader.U16(4);
  for (std::uint16_t i = 0; i < count; ++i) {
    const std::uint16_t id = reader.U16(6 + 14 * size_t{i} + 12);
    Bytes image;
    if (!FindBytes(module, MAKEINTRESOURCEW(3) /* RT_ICON */, MAKEINTRESOURCEW(id), image)) {
      throw ResourceError(where + ": MAINICON names icon " + std::to_string(id) + ", which is missing");
    }
    icons.push_back(IconAsBitmap(image, where + " icon " + std::to_string(id)));
  }
  return icons;
}

// One node of a version block: its length, value length and type, a
// zero-terminated key, the value and the child nodes, each aligned to 4 bytes.
struct VersionNode {
  std::string key;
  size_t valueAt = 0;
  size_t end = 0;
  size_t childrenAt = 0;
  std::uint16_t valueLength = 0;
};

size_t Aligned(size_t at) { return (at + 3) & ~size_t{3}; }

VersionNode ReadNode(const Reader& reader, size_t at, size_t limit) {
  VersionNode node;
  const std::uint16_t length = reader.U16(at);
  node.valueLength = reader.U16(at + 2);
  node.end = at + length;
  if (length < 6 || node.end > limit) throw ResourceError(reader.Where() + ": version node runs past its parent");
  size_t keyAt = at + 6;
  node.key = reader.TerminatedText(keyAt, node.end);
  node.valueAt = Aligned(keyAt);
  const bool text = reader.U16(at + 4) == 1;
  node.childrenAt = Aligned(node.valueAt + node.valueLength * (text ? 2u : 1u));
  return node;
}

template <typename Visit>
void ForEachChild(const Reader& reader, const VersionNode& parent, Visit visit) {
  for (size_t at = parent.childrenAt; at + 6 <= parent.end;) {
    VersionNode child = ReadNode(reader, at, parent.end);
    visit(child);
    at = Aligned(child.end);
  }
}

ModuleVersion ParseVersion(const Bytes& bytes, const std::string& where) {
  Reader reader(bytes, where);
  const VersionNode root = ReadNode(reader, 0, bytes.size());
  if (root.key != "VS_VERSION_INFO" || root.valueLength < 52 || reader.U32(root.valueAt) != 0xFEEF04BD) {
    throw ResourceError(where + ": unknown layout");
  }
  ModuleVersion version;
  auto split = [&](std::uint16_t(&parts)[4], size_t at) {
    parts[0] = reader.U16(at + 2);
    parts[1] = reader.U16(at);
    parts[2] = reader.U16(at + 6);
    parts[3] = reader.U16(at + 4);
  };
  split(version.fileVersion, root.valueAt + 8);
  split(version.productVersion, root.valueAt + 16);
  version.fileFlags = reader.U32(root.valueAt + 28);
  version.fileOs = reader.U32(root.valueAt + 32);
  version.fileType = reader.U32(root.valueAt + 36);
  version.fileSubtype = reader.U32(root.valueAt + 40);
  ForEachChild(reader, root, [&](const VersionNode& info) {
    if (info.key == "StringFileInfo") {
      ForEachChild(reader, info, [&](const VersionNode& table) {
        ModuleVersion::StringTable strings;
        strings.key = table.key;
        ForEachChild(reader, table, [&](const VersionNode& entry) {
          size_t at = entry.valueAt;
          strings.entries.emplace_back(entry.key, entry.valueLength > 0 ? reader.TerminatedText(at, entry.end) : "");
        });
        version.stringTables.push_back(std::move(strings));
      });
    } else if (info.key == "VarFileInfo") {
      ForEachChild(reader, info, [&](const VersionNode& var) {
        if (var.key != "Translation") return;
        for (size_t at = var.valueAt; at + 4 <= var.valueAt + var.valueLength; at += 4) {
          version.translations.emplace_back(reader.U16(at), reader.U16(at + 2));
        }
      });
    }
  });
  return version;
}

// A library opened for its resources only.
class DataLibrary {
 public:
  explicit DataLibrary(const std::string& path) {
    const auto wide = velmcommon::WideFromUtf8(path);
    if (!wide) throw ResourceError(path + ": the name is not UTF-8");
    FModule = LoadLibraryExW(wide->c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (FModule == nullptr) {
      throw ResourceError(path + ": cannot be opened: " + velmcommon::WindowsErrorText(GetLastError()));
    }
  }
  ~DataLibrary() { FreeLibrary(FModule); }
  DataLibrary(const DataLibrary&) = delete;
  DataLibrary& operator=(const DataLibrary&) = delete;
  HMODULE Handle() const { return FModule; }

 private:
  HMODULE FModule = nullptr;
};

}  // namespace

ModuleResources ReadModuleResources(const std::string& path) {
  DataLibrary library(path);
  ModuleResources resources;
  resources.strings = ParseStrings(library.Handle(), path);
  resources.hasPwaApp = FindBytes(library.Handle(), MAKEINTRESOURCEW(10) /* RT_RCDATA */, L"PWA_APP", resources.pwaApp);
  resources.icons = ParseIcons(library.Handle(), path);
  Bytes version;
  resources.hasVersion =
      FindBytes(library.Handle(), MAKEINTRESOURCEW(16) /* RT_VERSION */, MAKEINTRESOURCEW(1), version);
  if (resources.hasVersion) resources.version = ParseVersion(version, path + " version");
  return resources;
}

std::map<std::uint32_t, std::string> ReadModuleStrings(const std::string& path) {
  DataLibrary library(path);
  return ParseStrings(library.Handle(), path);
}

std::string LoadModuleString(const void* address, std::uint32_t id) {
  HMODULE module = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          static_cast<LPCWSTR>(address), &module)) {
    return "";
  }
  Bytes block;
  const std::uint32_t blockId = id / 16 + 1;
  if (!FindBytes(module, MAKEINTRESOURCEW(6), MAKEINTRESOURCEW(blockId), block)) return "";
  std::map<std::uint32_t, std::string> strings;
  try {
    ParseStringBlock(block, blockId, "string block " + std::to_string(blockId), strings);
  } catch (const ResourceError&) {
    return "";
  }
  auto it = strings.find(id);
  return it != strings.end() ? it->second : "";
}

}  // namespace velmkit
