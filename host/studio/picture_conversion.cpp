#include "picture_conversion.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "picture_decoder.h"

namespace velmhost {

namespace {

// Close to what cameras write: the converted picture should train like one
// taken with the camera.
constexpr int kJpegQuality = 92;
// DecodeForThumbnail keeps a picture whole when its shorter side is no
// larger than this.
constexpr int kWholePicture = 1 << 30;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

std::optional<std::string> JpegExtensionFor(const std::vector<std::string>& patterns, const std::string& name) {
  const std::string extension = Lower(std::filesystem::path(name).extension().string());
  if (extension != ".png" && extension != ".webp") return std::nullopt;
  std::optional<std::string> jpeg;
  for (const auto& pattern : patterns) {
    const std::string shown = Lower(pattern);
    if (shown == "*" || shown == "*.*" || shown == "*" + extension) return std::nullopt;
    if (!jpeg && (shown == "*.jpg" || shown == "*.jpeg")) jpeg = shown.substr(1);
  }
  return jpeg;
}

std::string ConvertToJpeg(const std::string& bytes) {
  const auto picture = DecodeForThumbnail(bytes, kWholePicture);
  if (!picture) {
    throw ConversionError("it is no PNG or WebP picture that can be read, or it is larger than " +
                          std::to_string(kMaxDecodedPixels / 1'000'000) + " million pixels");
  }
  const auto jpeg = EncodeJpeg(*picture, kJpegQuality);
  if (!jpeg) throw ConversionError("the JPEG encoder failed");
  return *jpeg;
}

}  // namespace velmhost
