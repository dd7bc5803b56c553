// UTF-8 and UTF-16 through Windows' own converters.
#include <windows.h>

#include "velmcommon/utf8.h"
#include "velmcommon/wide_text.h"

namespace velmcommon {

std::optional<std::wstring> WideFromUtf8(const std::string& text) {
  // Empty input is answered here, because a zero result from the converter below counts as
  // failure.
  if (text.empty()) return std::wstring();
  // Windows refuses some forms that strict UTF-8 refuses as well, not all
  // (encoded surrogates): the one decoder decides.
  if (!IsValidUtf8(text)) return std::nullopt;
  // The first call, with no buffer, returns only the number of UTF-16 units. The second call fills
  // a string of exactly that size. No terminator is added, since the input length is given
  // explicitly.
  const int length =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::string Utf8FromWide(const std::wstring& text) {
  if (text.empty()) return std::string();
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  if (length <= 0) return std::string();
  std::string narrow(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length, nullptr, nullptr);
  return narrow;
}

std::string WindowsErrorText(unsigned long error) {
  wchar_t* buffer = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  // FORMAT_MESSAGE_ALLOCATE_BUFFER made FormatMessageW allocate the buffer, so the text is copied
  // out before LocalFree releases it.
  std::wstring message = length > 0 && buffer != nullptr ? std::wstring(buffer, length) : std::wstring();
  LocalFree(buffer);
  // System messages end with a period and CR LF. Stripping them lets callers append the text after
  // ": " on one line.
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L'.')) {
    message.pop_back();
  }
  // For error 5, an unknown code, or a message made only of those characters, gives "Windows error
  // 5".
  return message.empty() ? "Windows error " + std::to_string(error) : Utf8FromWide(message);
}

}  // namespace velmcommon
