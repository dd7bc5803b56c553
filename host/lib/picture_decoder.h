// Pictures of the formats that example classes hold (JPEG, PNG, WebP, GIF)
// decoded to RGB by the formats' own libraries, and made small.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmhost {

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // rows of red, green, blue; transparency laid over white
};

// Larger pictures are not decoded: a thumbnail is not worth that memory.
constexpr std::int64_t kMaxDecodedPixels = 40'000'000;

// The picture scaled down while decoding or right after, by a whole factor
// (JPEG: by eighths, as its decoder does cheaply), to the smallest size whose
// shorter side is still at least `side`; smaller pictures as they are. Only
// the first frame of an animation. Nothing for bytes that are none of these
// formats, damaged ones and pictures over kMaxDecodedPixels.
std::optional<RgbPicture> DecodeForThumbnail(const std::string& bytes, int side);

// The picture as a JPEG file. Nothing when the encoder fails.
std::optional<std::string> EncodeJpeg(const RgbPicture& picture, int quality);

}  // namespace velmhost
