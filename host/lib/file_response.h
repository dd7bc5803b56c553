// Files sent over HTTP by the host's servers: by type, in pieces as the
// client reads them (never the whole file in memory), with one byte range
// when asked (audio and video elements ask for them).
#pragma once

#include <filesystem>
#include <string>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace velmhost {

// The Content-Type for a file name, by its extension (letter case ignored).
std::string ContentTypeFor(const std::string& fileName);

// True for the types a browser shows without running anything of the file:
// pictures (not SVG, which may hold scripts), sound, video and PDF.
bool IsPassiveMedia(const std::string& contentType);

// Answers `request` with `file`, which must be a regular file: a FIFO, a
// device or a folder is refused before it could block the thread, and a
// link at the last step is not followed. False when the file cannot be sent
// so (the caller answers 404); `response` is then untouched.
bool SendFile(const httplib::Request& request, httplib::Response& response, const std::filesystem::path& file,
              const std::string& contentType);

}  // namespace velmhost
