/*
 * Chooses a Content-Type from a file name and answers an HTTP request with a file's bytes, either
 * whole or as one byte range. SendFile opens and checks the file, and ParseRange turns a Range
 * header into a first byte and a count. A content provider then reads the file with pread, in
 * pieces of at most 64 KiB, as httplib asks for them. The provider's lambda holds the descriptor
 * through a shared_ptr, so the file stays open until httplib drops the provider and is closed
 * after that.
 */
#include "file_response.h"

#include <fcntl.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace velmhost {

namespace fs = std::filesystem;

std::string ContentTypeFor(const std::string& fileName) {
  static const std::map<std::string, std::string> kTypes = {
      {".html", "text/html; charset=utf-8"},
      {".htm", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".json", "application/json"},
      {".webmanifest", "application/manifest+json"},
      {".wasm", "application/wasm"},
      {".bin", "application/octet-stream"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".gif", "image/gif"},
      {".webp", "image/webp"},
      {".bmp", "image/bmp"},
      {".svg", "image/svg+xml"},
      {".ico", "image/x-icon"},
      {".wav", "audio/wav"},
      {".mp3", "audio/mpeg"},
      {".ogg", "audio/ogg"},
      {".flac", "audio/flac"},
      {".mp4", "video/mp4"},
      {".webm", "video/webm"},
      {".pdf", "application/pdf"},
      {".ttf", "font/ttf"},
      {".woff", "font/woff"},
      {".woff2", "font/woff2"},
      {".txt", "text/plain; charset=utf-8"},
      {".csv", "text/csv; charset=utf-8"},
      {".map", "application/json"},
      {".yml", "text/yaml; charset=utf-8"},
  };
  // manifest.json is matched by its whole name before the extension lookup, because its ".json"
  // extension alone would give application/json.
  if (fs::path(fileName).filename() == "manifest.json") return "application/manifest+json";
  std::string extension = fs::path(fileName).extension().string();
  // For example, "Photo.PNG" becomes ".png" and maps to image/png; an unknown or missing extension
  // falls back to application/octet-stream.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const auto found = kTypes.find(extension);
  return found == kTypes.end() ? "application/octet-stream" : found->second;
}

bool IsPassiveMedia(const std::string& contentType) {
  const auto startsWith = [&](const char* prefix) { return contentType.rfind(prefix, 0) == 0; };
  return (startsWith("image/") && contentType != "image/svg+xml") || startsWith("audio/") || startsWith("video/") ||
         contentType == "application/pdf";
}

namespace {

constexpr std::size_t kPiece = 64u << 10;

struct Range {
  std::uintmax_t first = 0;
  std::uintmax_t count = 0;
};

std::optional<std::uintmax_t> Number(const std::string& text) {
  // At most 19 digits keeps the value below 2^64, so stoull cannot throw for an out-of-range
  // number.
  if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos) return {};
  return std::stoull(text);
}

// One range of "bytes=FIRST-[LAST]" or "bytes=-SUFFIX" within `size`.
// Nothing for a form this server does not answer with a part (several
// ranges, another unit: the whole file is sent); `satisfiable` false for a
// range that lies past the end.
std::optional<Range> ParseRange(const std::string& header, std::uintmax_t size, bool& satisfiable) {
  satisfiable = true;
  const std::string prefix = "bytes=";
  if (header.rfind(prefix, 0) != 0 || header.find(',') != std::string::npos) return {};
  const std::string spec = header.substr(prefix.size());
  const auto dash = spec.find('-');
  if (dash == std::string::npos) return {};
  const auto first = Number(spec.substr(0, dash));
  const auto last = Number(spec.substr(dash + 1));
  // Suffix form: "bytes=-500" on a 1200-byte file gives first 700 and count 500, and a suffix
  // larger than the file takes the whole file.
  if (!first) {
    if (!last || *last == 0 || size == 0) {
      satisfiable = false;
      return {};
    }
    const std::uintmax_t count = std::min(*last, size);
    return Range{size - count, count};
  }
  // In "bytes=5-x" the text after the dash is not a number, so the header is ignored; an empty
  // part after the dash means "to the end".
  if (dash + 1 < spec.size() && !last) return {};
  if (*first >= size || (last && *last < *first)) {
    satisfiable = false;
    return {};
  }
  // LAST is inclusive and clamped to the file: "bytes=100-199" gives count 100, and
  // "bytes=100-5000" on a 1200-byte file gives bytes 100 to 1199, count 1100.
  const std::uintmax_t end = last ? std::min(*last + 1, size) : size;
  return Range{*first, end - *first};
}

}  // namespace

bool SendFile(const httplib::Request& request, httplib::Response& response, const fs::path& file,
              const std::string& contentType) {
  // Non-blocking, so that opening a FIFO without a writer cannot hang.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  auto descriptor = std::shared_ptr<int>(new int(fd), [](int* held) {
    ::close(*held);
    delete held;
  });
  struct stat info {};
  // On this and every later return, the shared_ptr's deleter closes the descriptor, and the
  // response has not yet been touched.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
  const auto size = static_cast<std::uintmax_t>(info.st_size);

  Range range{0, size};
  response.set_header("Accept-Ranges", "bytes");
  if (request.has_header("Range")) {
    bool satisfiable = true;
    const auto asked = ParseRange(request.get_header_value("Range"), size, satisfiable);
    if (!satisfiable) {
      response.status = 416;
      response.set_header("Content-Range", "bytes */" + std::to_string(size));
      return true;
    }
    if (asked) {
      range = *asked;
      response.status = 206;
      response.set_header("Content-Range", "bytes " + std::to_string(range.first) + "-" +
                                               std::to_string(range.first + range.count - 1) + "/" +
                                               std::to_string(size));
    }
  }
  // Only an empty file reaches here with zero bytes, because ParseRange never returns a range with
  // a zero count.
  if (range.count == 0) {
    response.set_content("", contentType.c_str());
    return true;
  }
  const std::uintmax_t start = range.first;
  response.set_content_provider(static_cast<std::size_t>(range.count), contentType,
                                [descriptor, start](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                  // httplib's offset counts from the range's start, so adding
                                  // start maps it into the file; each call sends at most kPiece
                                  // bytes and httplib calls again for the rest.
                                  std::vector<char> piece(std::min(length, kPiece));
                                  ssize_t got;
                                  do {
                                    got = ::pread(*descriptor, piece.data(), piece.size(),
                                                  static_cast<off_t>(start + offset));
                                  } while (got < 0 && errno == EINTR);
                                  // A file that shrank while it was sent ends the answer early.
                                  if (got <= 0) return false;
                                  return sink.write(piece.data(), static_cast<std::size_t>(got));
                                });
  return true;
}

}  // namespace velmhost
