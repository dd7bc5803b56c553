#include "thumbnail_cache.h"

#include <cstdint>
#include <cstdio>

#include "picture_decoder.h"
#include "velmcommon/files.h"

namespace velmhost {

namespace fs = std::filesystem;

namespace {

// FNV-1a: stable across runs and platforms, unlike std::hash.
std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

std::optional<std::string> MakeThumbnail(const std::string& picture, int side) {
  const auto decoded = DecodeForThumbnail(picture, side);
  if (!decoded) return std::nullopt;
  return EncodeJpeg(*decoded, 80);
}

ThumbnailCache::ThumbnailCache(fs::path folder, int side) : folder_(std::move(folder)), side_(side) {
  std::error_code error;
  if (fs::create_directories(folder_, error)) fs::permissions(folder_, fs::perms::owner_all, error);
}

std::optional<std::string> ThumbnailCache::Thumbnail(const std::string& key, std::uintmax_t size, long long modifiedNs,
                                                     const std::function<std::optional<std::string>()>& read) {
  char name[40];
  std::snprintf(name, sizeof name, "%016llx.jpg",
                static_cast<unsigned long long>(Fnv1a(key + '\0' + std::to_string(size) + '\0' +
                                                      std::to_string(modifiedNs) + '\0' + std::to_string(side_))));
  const fs::path cached = folder_ / std::string(name, 2) / name;
  try {
    return velmcommon::ReadWholeFile(cached.string());
  } catch (const velmcommon::FileError&) {
    // Not made yet.
  }
  const auto picture = read();
  if (!picture) return std::nullopt;
  auto thumbnail = MakeThumbnail(*picture, side_);
  if (!thumbnail) return std::nullopt;
  std::error_code error;
  fs::create_directories(cached.parent_path(), error);
  try {
    velmcommon::WriteFileAtomically(cached.string(), *thumbnail);
  } catch (const velmcommon::FileError&) {
    // A cache that cannot be written only costs time.
  }
  return thumbnail;
}

}  // namespace velmhost
