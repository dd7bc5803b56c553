// Strict UTF-8: what every part that checks or converts text accepts.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace velmcommon {

struct Utf8Char {
  char32_t code;
  std::size_t length;  // bytes
};

// The character that starts at byte `at`, or nothing when the bytes there are
// not well-formed UTF-8: a stray continuation byte, a sequence cut short, an
// overlong form, a surrogate (U+D800 to U+DFFF) or a value beyond U+10FFFF.
std::optional<Utf8Char> DecodeUtf8At(std::string_view text, std::size_t at);

bool IsValidUtf8(std::string_view text);

}  // namespace velmcommon
