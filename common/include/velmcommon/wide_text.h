// Text crossing Windows' wide (UTF-16) interfaces: paths and texts are UTF-8
// inside the program and UTF-16 at every Windows call. Windows builds only.
#pragma once

#include <optional>
#include <string>

namespace velmcommon {

// Nothing when `text` is not strict UTF-8, so that a damaged name never
// becomes another file's name through replacement characters.
std::optional<std::wstring> WideFromUtf8(const std::string& text);
// Unpaired surrogates become U+FFFD.
std::string Utf8FromWide(const std::wstring& text);

// The message Windows has for an error code (GetLastError), in UTF-8.
std::string WindowsErrorText(unsigned long error);

}  // namespace velmcommon
