/*
 * Builds one RGBA test pattern in memory and encodes it as PNG or lossless WebP, so tests get real
 * image bytes without reading any file. SplitRgbaPixels produces the raw rows, and both encoders
 * start from it and return the encoded bytes in a std::string.
 */
#include "test_pictures.h"

#include <png.h>
#include <webp/encode.h>

namespace velmhost::testing {

std::vector<std::uint8_t> SplitRgbaPixels(int width, int height) {
  std::vector<std::uint8_t> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows above height/4 are zero in every channel. With height 8, rows 0 and 1 are
      // transparent. From row 2 on, the left width/2 columns are opaque red and the rest are
      // opaque blue.
      const bool clear = y < height / 4;
      const bool red = x < width / 2;
      pixels.insert(pixels.end(),
                    {static_cast<std::uint8_t>(!clear && red ? 255 : 0), 0,
                     static_cast<std::uint8_t>(!clear && !red ? 255 : 0), static_cast<std::uint8_t>(clear ? 0 : 255)});
    }
  }
  return pixels;
}

std::string SplitPng(int width, int height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  const auto pixels = SplitRgbaPixels(width, height);
  png_alloc_size_t size = 0;
  // A null buffer only asks libpng for the needed size; the second call fills a buffer of that
  // size.
  png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
  std::string bytes(size, '\0');
  if (png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr) == 0) return "";
  bytes.resize(size);
  return bytes;
}

std::string SplitWebp(int width, int height) {
  const auto pixels = SplitRgbaPixels(width, height);
  std::uint8_t* out = nullptr;
  const std::size_t size = WebPEncodeLosslessRGBA(pixels.data(), width, height, width * 4, &out);
  std::string bytes(reinterpret_cast<const char*>(out), size);
  WebPFree(out);
  return bytes;
}

}  // namespace velmhost::testing
