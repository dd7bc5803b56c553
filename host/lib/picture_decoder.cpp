/*
 * Picks a decoder by the file's leading bytes, decodes with that format's library into packed RGB
 * rows, and shrinks the result toward `side`. JPEG alone is scaled inside its decoder and returned
 * as it comes; the other formats go through Shrink. Every path checks width and height against
 * kMaxDecodedPixels before it allocates pixels. Transparency ends up on white: libpng composites
 * onto a white background, WebP goes through OverWhite, and GIF leaves unset pixels white.
 * EncodeJpeg turns such a picture back into JPEG bytes.
 */
#include "picture_decoder.h"

#include <gif_lib.h>
#include <png.h>
#include <turbojpeg.h>
#include <webp/decode.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace velmhost {

namespace {

// The size is checked first, so a short input, even an empty one, is simply no match.
bool StartsWith(const std::string& bytes, std::size_t at, const char* magic) {
  const std::size_t length = std::strlen(magic);
  return bytes.size() >= at + length && bytes.compare(at, length, magic) == 0;
}

// Multiplying in 64 bits keeps two large sides (65535 x 65535) from overflowing. A zero or
// negative side counts as too large, so no caller allocates for a broken header.
bool TooLarge(std::int64_t width, std::int64_t height) {
  return width <= 0 || height <= 0 || width * height > kMaxDecodedPixels;
}

struct TurboCloser {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using TurboHandle = std::unique_ptr<void, TurboCloser>;

std::optional<RgbPicture> DecodeJpeg(const std::string& bytes, int side) {
  TurboHandle decoder(tjInitDecompress());
  if (!decoder) return std::nullopt;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto length = static_cast<unsigned long>(bytes.size());
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (tjDecompressHeader3(decoder.get(), data, length, &width, &height, &subsampling, &colorspace) != 0 || width <= 0 ||
      height <= 0) {
    return std::nullopt;
  }
  int count = 0;
  const tjscalingfactor* factors = tjGetScalingFactors(&count);
  tjscalingfactor chosen{1, 1};
  // Keeps the factor of at most 1 with the smallest scaled width whose shorter side still reaches
  // `side`. Example: 4000 x 3000 with side 256 at 1/8 gives 500 x 375; 375 is at least 256, and
  // 1/8 wins over 1/2 (2000 x 1500). When no factor qualifies, 1/1 stays.
  for (int i = 0; i < count; ++i) {
    const tjscalingfactor factor = factors[i];
    if (factor.num > factor.denom) continue;
    const int scaledWidth = TJSCALED(width, factor);
    if (std::min(scaledWidth, TJSCALED(height, factor)) >= side && scaledWidth < TJSCALED(width, chosen)) {
      chosen = factor;
    }
  }
  RgbPicture picture{TJSCALED(width, chosen), TJSCALED(height, chosen), {}};
  if (TooLarge(picture.width, picture.height)) return std::nullopt;
  // The pitch of 0 below means rows of width * 3 bytes, so this buffer is exactly large enough.
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 3);
  // A warning (a truncated file, say) still leaves a picture worth showing.
  if (tjDecompress2(decoder.get(), data, length, picture.pixels.data(), picture.width, 0, picture.height, TJPF_RGB,
                    TJFLAG_FASTDCT) != 0 &&
      tjGetErrorCode(decoder.get()) == TJERR_FATAL) {
    return std::nullopt;
  }
  return picture;
}

std::optional<RgbPicture> DecodePng(const std::string& bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // begin_read reads only the header, so the size check below runs before any pixel memory exists.
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return std::nullopt;
  if (TooLarge(image.width, image.height)) {
    png_image_free(&image);
    return std::nullopt;
  }
  // Asking for RGB without alpha makes libpng blend transparency onto the background given to
  // finish_read, white here. PNG_IMAGE_SIZE then counts three bytes per pixel.
  image.format = PNG_FORMAT_RGB;
  RgbPicture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  picture.pixels.resize(PNG_IMAGE_SIZE(image));
  const png_color white{255, 255, 255};
  if (png_image_finish_read(&image, &white, picture.pixels.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  return picture;
}

// RGBA rows laid over white.
RgbPicture OverWhite(const std::uint8_t* rgba, int width, int height) {
  RgbPicture picture{width, height, {}};
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  picture.pixels.resize(count * 3);
  for (std::size_t i = 0; i < count; ++i) {
    // Each channel becomes (c * alpha + 255 * (255 - alpha) + 127) / 255. Alpha 255 keeps c and
    // alpha 0 gives 255; c = 0 at alpha 128 gives 32512 / 255 = 127.
    const unsigned alpha = rgba[i * 4 + 3];
    for (std::size_t c = 0; c < 3; ++c) {
      picture.pixels[i * 3 + c] =
          static_cast<std::uint8_t>((rgba[i * 4 + c] * alpha + 255 * (255 - alpha) + 127) / 255);
    }
  }
  return picture;
}

std::optional<RgbPicture> DecodeWebp(const std::string& bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  int width = 0, height = 0;
  // WebPGetInfo reads only the header, so the limit holds before the RGBA buffer is decoded.
  if (WebPGetInfo(data, bytes.size(), &width, &height) == 0 || TooLarge(width, height)) return std::nullopt;
  std::uint8_t* rgba = WebPDecodeRGBA(data, bytes.size(), &width, &height);
  if (rgba == nullptr) return std::nullopt;
  RgbPicture picture = OverWhite(rgba, width, height);
  WebPFree(rgba);
  return picture;
}

// A cursor over the input that the read callback advances; `bytes` must outlive the GIF handle.
struct GifSource {
  const std::string* bytes;
  std::size_t at = 0;
};

// Copies up to `wanted` bytes from the cursor, fewer at the end of the input and none once it is
// used up. A negative request counts as zero.
int ReadGif(GifFileType* gif, GifByteType* out, int wanted) {
  auto* source = static_cast<GifSource*>(gif->UserData);
  const std::size_t count = std::min(static_cast<std::size_t>(std::max(wanted, 0)), source->bytes->size() - source->at);
  std::memcpy(out, source->bytes->data() + source->at, count);
  source->at += count;
  return static_cast<int>(count);
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};

// The first frame, on the screen's size, its transparent pixels white; read
// record by record so that the frames after it are never decoded.
std::optional<RgbPicture> DecodeGif(const std::string& bytes) {
  GifSource source{&bytes};
  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, ReadGif, &error));
  if (!gif || TooLarge(gif->SWidth, gif->SHeight)) return std::nullopt;
  int transparent = -1;
  GifRecordType type = UNDEFINED_RECORD_TYPE;
  while (DGifGetRecordType(gif.get(), &type) == GIF_OK && type != TERMINATE_RECORD_TYPE) {
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* extension = nullptr;
      if (DGifGetExtension(gif.get(), &code, &extension) != GIF_OK) return std::nullopt;
      // In a graphic control extension, byte 0 is the block length, bit 0 of byte 1 the
      // transparency flag and byte 4 the transparent index. A later block overwrites an earlier
      // one.
      if (code == GRAPHICS_EXT_FUNC_CODE && extension != nullptr && extension[0] >= 4 && (extension[1] & 1) != 0) {
        transparent = extension[4];
      }
      // The remaining sub-blocks are read through so that the next DGifGetRecordType starts at a
      // record.
      while (extension != nullptr) {
        if (DGifGetExtensionNext(gif.get(), &extension) != GIF_OK) return std::nullopt;
      }
      continue;
    }
    if (type != IMAGE_DESC_RECORD_TYPE) continue;
    if (DGifGetImageDesc(gif.get()) != GIF_OK) return std::nullopt;
    const GifImageDesc& frame = gif->Image;
    // A frame's local colour map wins over the screen's map. A frame with neither map, or one
    // reaching past the screen, is refused.
    const ColorMapObject* colours = frame.ColorMap != nullptr ? frame.ColorMap : gif->SColorMap;
    if (colours == nullptr || frame.Width <= 0 || frame.Height <= 0 || frame.Left < 0 || frame.Top < 0 ||
        frame.Left + frame.Width > gif->SWidth || frame.Top + frame.Height > gif->SHeight) {
      return std::nullopt;
    }
    std::vector<GifPixelType> indices(static_cast<std::size_t>(frame.Width) * static_cast<std::size_t>(frame.Height));
    // Interlaced rows come in four passes.
    static const int kStart[] = {0, 4, 2, 1};
    // For each pass, kStart gives the first row and kStep the row step: rows 0, 8, … then 4, 12, …
    // then 2, 6, … then the odd rows. Each line lands at its own row.
    static const int kStep[] = {8, 8, 4, 2};
    const int passes = frame.Interlace ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
      const int step = frame.Interlace ? kStep[pass] : 1;
      for (int row = frame.Interlace ? kStart[pass] : 0; row < frame.Height; row += step) {
        if (DGifGetLine(gif.get(), &indices[static_cast<std::size_t>(row) * frame.Width], frame.Width) != GIF_OK) {
          return std::nullopt;
        }
      }
    }
    // The picture starts all white at the screen's size. Pixels outside the frame, transparent
    // indices and indices past the colour map stay white.
    RgbPicture picture{gif->SWidth, gif->SHeight, {}};
    picture.pixels.assign(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 3, 255);
    for (int y = 0; y < frame.Height; ++y) {
      for (int x = 0; x < frame.Width; ++x) {
        const int index = indices[static_cast<std::size_t>(y) * frame.Width + x];
        if (index == transparent || index >= colours->ColorCount) continue;
        const GifColorType colour = colours->Colors[index];
        std::uint8_t* pixel =
            &picture.pixels[(static_cast<std::size_t>(frame.Top + y) * picture.width + frame.Left + x) * 3];
        pixel[0] = colour.Red;
        pixel[1] = colour.Green;
        pixel[2] = colour.Blue;
      }
    }
    // Returning at the first image leaves later frames unread. A terminator before any image gives
    // nothing.
    return picture;
  }
  return std::nullopt;
}

// Each pixel the mean of a block of factor x factor; edge blocks that the
// size leaves over are dropped.
RgbPicture Shrink(const RgbPicture& picture, int side) {
  // The factor is the shorter side divided by `side`, rounded down; a side of 0 or less counts as
  // 1. Example: 1000 x 700 with side 256 gives 2, so the result is 500 x 350, each pixel the
  // rounded mean of a 2 x 2 block.
  const int factor = std::min(picture.width, picture.height) / std::max(side, 1);
  if (factor < 2) return picture;
  RgbPicture small{picture.width / factor, picture.height / factor, {}};
  small.pixels.resize(static_cast<std::size_t>(small.width) * static_cast<std::size_t>(small.height) * 3);
  const unsigned area = static_cast<unsigned>(factor * factor);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      unsigned sums[3] = {0, 0, 0};
      for (int dy = 0; dy < factor; ++dy) {
        const std::uint8_t* row =
            &picture.pixels[(static_cast<std::size_t>(y * factor + dy) * picture.width + x * factor) * 3];
        // dx walks the block's bytes in one row, and dx % 3 sorts them into red, green and blue.
        for (int dx = 0; dx < factor * 3; ++dx) sums[dx % 3] += row[dx];
      }
      for (int c = 0; c < 3; ++c) {
        small.pixels[(static_cast<std::size_t>(y) * small.width + x) * 3 + c] =
            static_cast<std::uint8_t>((sums[c] + area / 2) / area);
      }
    }
  }
  return small;
}

}  // namespace

std::optional<RgbPicture> DecodeForThumbnail(const std::string& bytes, int side) {
  std::optional<RgbPicture> picture;
  // JPEG returns at once because its decoder already scaled it. Bytes matching no signature leave
  // `picture` empty.
  if (StartsWith(bytes, 0, "\xFF\xD8\xFF")) return DecodeJpeg(bytes, side);
  if (StartsWith(bytes, 0, "\x89PNG\r\n\x1A\n")) {
    picture = DecodePng(bytes);
  } else if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WEBP")) {
    picture = DecodeWebp(bytes);
  } else if (StartsWith(bytes, 0, "GIF87a") || StartsWith(bytes, 0, "GIF89a")) {
    picture = DecodeGif(bytes);
  }
  if (!picture) return std::nullopt;
  return Shrink(*picture, side);
}

// Expects width * height * 3 bytes of pixels in packed rows; colour is subsampled 4:2:0.
std::optional<std::string> EncodeJpeg(const RgbPicture& picture, int quality) {
  TurboHandle encoder(tjInitCompress());
  if (!encoder || picture.width <= 0 || picture.height <= 0) return std::nullopt;
  unsigned char* out = nullptr;
  unsigned long size = 0;
  if (tjCompress2(encoder.get(), picture.pixels.data(), picture.width, 0, picture.height, TJPF_RGB, &out, &size,
                  TJSAMP_420, quality, TJFLAG_FASTDCT) != 0) {
    tjFree(out);
    return std::nullopt;
  }
  // TurboJPEG owns the output buffer, so it is copied into the string and then freed with tjFree.
  std::string jpeg(reinterpret_cast<const char*>(out), size);
  tjFree(out);
  return jpeg;
}

}  // namespace velmhost
