// Thumbnails of every picture format that classes hold: each decoded by its
// own library, shrunk, transparency over white; damaged and oversized
// pictures give nothing.
#include "picture_decoder.h"

#include <gif_lib.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "test_pictures.h"

namespace velmhost {
namespace {

using Rgba = std::array<std::uint8_t, 4>;
const Rgba kRed{255, 0, 0, 255};
const Rgba kBlue{0, 0, 255, 255};
const Rgba kClear{0, 0, 0, 0};

constexpr int kWidth = 320;
constexpr int kHeight = 160;

// Left half red, right half blue; the top quarter transparent.
Rgba At(int x, int y) { return y < kHeight / 4 ? kClear : (x < kWidth / 2 ? kRed : kBlue); }

std::string Png() { return testing::SplitPng(kWidth, kHeight); }

std::string Webp() { return testing::SplitWebp(kWidth, kHeight); }

int AppendGif(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

// Colours 0 red, 1 blue, 2 transparent; the frame covers the screen, or one
// pixel of a screen of the given size.
std::string Gif(int screenWidth = kWidth, int screenHeight = kHeight) {
  std::string bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, AppendGif, &error);
  GifColorType colours[4] = {{255, 0, 0}, {0, 0, 255}, {0, 0, 0}, {0, 0, 0}};
  ColorMapObject* map = GifMakeMapObject(4, colours);
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, screenWidth, screenHeight, 2, 0, map);
  const GifByteType control[4] = {1, 0, 0, 2};  // transparent colour 2
  EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control);
  const bool full = screenWidth == kWidth && screenHeight == kHeight;
  EGifPutImageDesc(gif, 0, 0, full ? kWidth : 1, full ? kHeight : 1, false, nullptr);
  std::vector<GifPixelType> row(kWidth);
  for (int y = 0; y < (full ? kHeight : 1); ++y) {
    for (int x = 0; x < kWidth; ++x) row[x] = At(x, y) == kClear ? 2 : (At(x, y) == kRed ? 0 : 1);
    EGifPutLine(gif, row.data(), full ? kWidth : 1);
  }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return bytes;
}

std::string Jpeg() {
  RgbPicture picture{kWidth, kHeight, {}};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // JPEG keeps no transparency: the clear quarter is white already.
      const Rgba colour = At(x, y) == kClear ? Rgba{255, 255, 255, 255} : At(x, y);
      picture.pixels.insert(picture.pixels.end(), colour.begin(), colour.begin() + 3);
    }
  }
  return EncodeJpeg(picture, 95).value_or("");
}

void ExpectColour(const RgbPicture& picture, int x, int y, Rgba wanted, int tolerance, const std::string& format) {
  const std::uint8_t* pixel = &picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 3];
  for (int c = 0; c < 3; ++c) {
    EXPECT_LE(std::abs(pixel[c] - wanted[c]), tolerance) << format << " at " << x << "," << y << " channel " << c;
  }
}

TEST(PictureDecoder, EveryFormatShrunkWithTransparencyOverWhite) {
  const std::pair<std::string, std::string> pictures[] = {
      {"JPEG", Jpeg()}, {"PNG", Png()}, {"WebP", Webp()}, {"GIF", Gif()}};
  const Rgba white{255, 255, 255, 255};
  for (const auto& [format, bytes] : pictures) {
    ASSERT_FALSE(bytes.empty()) << format;
    const auto picture = DecodeForThumbnail(bytes, 80);
    ASSERT_TRUE(picture.has_value()) << format;
    // Halved: the shorter side is 80, the smallest size that still holds it.
    EXPECT_EQ(picture->width, 160) << format;
    EXPECT_EQ(picture->height, 80) << format;
    ASSERT_EQ(picture->pixels.size(), 160u * 80u * 3u) << format;
    const int tolerance = format == "JPEG" ? 12 : 0;
    ExpectColour(*picture, 20, 60, kRed, tolerance, format);
    ExpectColour(*picture, 140, 60, kBlue, tolerance, format);
    ExpectColour(*picture, 20, 5, white, tolerance, format);
    ExpectColour(*picture, 140, 5, white, tolerance, format);
  }
}

TEST(PictureDecoder, DamagedUnknownAndOversizedPicturesGiveNothing) {
  const std::string png = Png();
  const std::pair<std::string, std::string> refused[] = {
      {"empty", ""},
      {"text", "dog picture"},
      {"BMP", "BM\x36\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00"},
      {"cut PNG", png.substr(0, png.size() / 2)},
      {"cut GIF", Gif().substr(0, 40)},
      {"GIF screen of 10000 x 10000", Gif(10000, 10000)},
  };
  for (const auto& [what, bytes] : refused) EXPECT_FALSE(DecodeForThumbnail(bytes, 80).has_value()) << what;
}

}  // namespace
}  // namespace velmhost
