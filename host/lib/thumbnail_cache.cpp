#include "thumbnail_cache.h"

#include <turbojpeg.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "velmcommon/files.h"

namespace velmhost {

namespace fs = std::filesystem;

namespace {

struct HandleCloser {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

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
  Handle decoder(tjInitDecompress());
  if (!decoder) return std::nullopt;
  const auto* bytes = reinterpret_cast<const unsigned char*>(picture.data());
  const auto length = static_cast<unsigned long>(picture.size());
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (tjDecompressHeader3(decoder.get(), bytes, length, &width, &height, &subsampling, &colorspace) != 0 ||
      width <= 0 || height <= 0) {
    return std::nullopt;
  }
  int count = 0;
  const tjscalingfactor* factors = tjGetScalingFactors(&count);
  tjscalingfactor chosen{1, 1};
  for (int i = 0; i < count; ++i) {
    const tjscalingfactor factor = factors[i];
    if (factor.num > factor.denom) continue;
    const int scaledWidth = TJSCALED(width, factor);
    if (std::min(scaledWidth, TJSCALED(height, factor)) >= side && scaledWidth < TJSCALED(width, chosen)) {
      chosen = factor;
    }
  }
  const int w = TJSCALED(width, chosen), h = TJSCALED(height, chosen);
  std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
  if (tjDecompress2(decoder.get(), bytes, length, pixels.data(), w, 0, h, TJPF_RGB, TJFLAG_FASTDCT) != 0 &&
      tjGetErrorCode(decoder.get()) == TJERR_FATAL) {
    return std::nullopt;
  }
  Handle encoder(tjInitCompress());
  if (!encoder) return std::nullopt;
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  if (tjCompress2(encoder.get(), pixels.data(), w, 0, h, TJPF_RGB, &out, &outSize, TJSAMP_420, 80, TJFLAG_FASTDCT) !=
      0) {
    tjFree(out);
    return std::nullopt;
  }
  std::string jpeg(reinterpret_cast<const char*>(out), outSize);
  tjFree(out);
  return jpeg;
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
