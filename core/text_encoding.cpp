/*
 * Converts file bytes to UTF-8 text and back, keeping the encoding they came in. DecodeText
 * chooses the encoding from the leading byte-order mark, strips the mark and turns UTF-16 into
 * UTF-8. EncodeText puts the same mark back and re-encodes UTF-16. A lone UTF-16 surrogate
 * survives the round trip because Utf16ToUtf8 writes it as a 3-byte sequence and Utf8ToUtf16
 * recognises that sequence again.
 */
#include "text_encoding.h"

#include <stdexcept>

#include "velmcommon/utf8.h"

namespace velmcore {
namespace {

const std::string kUtf8Bom = "\xEF\xBB\xBF";
const std::string kUtf16LEBom = "\xFF\xFE";
const std::string kUtf16BEBom = "\xFE\xFF";

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// Lead and continuation bytes are chosen by code point range; e.g. U+00E9 gives 0xC3 (0xC0 | 3)
// and 0xA9 (0x80 | 0x29). Surrogate values are not rejected, so 0xD800 gives ED A0 80.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Utf16ToUtf8(const std::string& bytes, size_t offset, bool bigEndian) {
  std::string out;
  auto unitAt = [&](size_t i) -> char16_t {
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char16_t>(bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0);
  };
  for (size_t i = offset; i + 1 < bytes.size(); i += 2) {
    const char16_t unit = unitAt(i);
    // A high surrogate joins the next unit only when that unit is a low surrogate; e.g. D83D then
    // DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
      const char16_t low = unitAt(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00));
        i += 2;
        continue;
      }
    }
    AppendUtf8(out, unit);  // lone surrogates pass through unchanged
  }
  return out;
}

// Writes the low 16 bits of unit in the chosen byte order; 0x00E9 little-endian is E9 00.
void AppendUnit(std::string& out, char32_t unit, bool bigEndian) {
  const auto hi = static_cast<char>((unit >> 8) & 0xFF);
  const auto lo = static_cast<char>(unit & 0xFF);
  out += bigEndian ? hi : lo;
  out += bigEndian ? lo : hi;
}

// A lone surrogate as Utf16ToUtf8 keeps it (ED A0..BF 80..BF), which strict
// UTF-8 refuses; 0 when the bytes at `at` are something else.
char16_t LoneSurrogateAt(const std::string& text, size_t at) {
  if (text.size() - at < 3 || static_cast<unsigned char>(text[at]) != 0xED) {
    return 0;
  }
  const auto second = static_cast<unsigned char>(text[at + 1]);
  const auto third = static_cast<unsigned char>(text[at + 2]);
  if (second < 0xA0 || second > 0xBF || (third & 0xC0) != 0x80) {
    return 0;
  }
  // Rebuilds the unit from the three bytes: ED A0 80 gives 0xD000 | (0x20 << 6) = 0xD800. The
  // second byte is at least 0xA0, so the result is never 0, which callers use for "none".
  return static_cast<char16_t>(0xD000 | ((second & 0x3F) << 6) | (third & 0x3F));
}

// Encodes what Utf16ToUtf8 produced, plus any valid UTF-8 typed by the user;
// a stray byte that is not UTF-8 is carried over as the code unit of its value.
std::string Utf8ToUtf16(const std::string& text, bool bigEndian) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (const auto decoded = velmcommon::DecodeUtf8At(text, i)) {
      char32_t cp = decoded->code;
      // A code point above 0xFFFF becomes a surrogate pair: 0x1F600 less 0x10000 is 0xF600, giving
      // D83D and DE00.
      if (cp >= 0x10000) {
        cp -= 0x10000;
        AppendUnit(out, 0xD800 + (cp >> 10), bigEndian);
        AppendUnit(out, 0xDC00 + (cp & 0x3FF), bigEndian);
      } else {
        AppendUnit(out, cp, bigEndian);
      }
      i += decoded->length;
    } else if (const char16_t surrogate = LoneSurrogateAt(text, i)) {
      AppendUnit(out, surrogate, bigEndian);
      i += 3;
    } else {
      // e.g. a lone byte 0xE9 becomes the unit 0x00E9.
      AppendUnit(out, static_cast<unsigned char>(text[i]), bigEndian);
      ++i;
    }
  }
  return out;
}

}  // namespace

DecodedText DecodeText(const std::string& bytes, const std::string& fileName) {
  const bool le = StartsWith(bytes, kUtf16LEBom);
  const bool be = StartsWith(bytes, kUtf16BEBom);
  if (le || be) {
    // An odd length cannot be whole 16-bit units; throwing here keeps a shortened file from being
    // written back.
    if (bytes.size() % 2 != 0) {
      throw std::runtime_error(fileName + ": UTF-16 text with an odd number of bytes; the file is left as it is");
    }
    return {le ? TextEncoding::Utf16LE : TextEncoding::Utf16BE, Utf16ToUtf8(bytes, 2, be)};
  }
  if (StartsWith(bytes, kUtf8Bom)) {
    return {TextEncoding::Utf8Bom, bytes.substr(kUtf8Bom.size())};
  }
  // Without a mark the bytes pass through untouched, and EncodeText returns them unchanged.
  return {TextEncoding::EightBit, bytes};
}

std::string EncodeText(const std::string& text, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8Bom:
      return kUtf8Bom + text;
    case TextEncoding::Utf16LE:
      return kUtf16LEBom + Utf8ToUtf16(text, false);
    case TextEncoding::Utf16BE:
      return kUtf16BEBom + Utf8ToUtf16(text, true);
    case TextEncoding::EightBit:
      break;
  }
  return text;
}

}  // namespace velmcore
