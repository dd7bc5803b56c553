// Small previews of a project's pictures (JPEG, PNG, WebP, GIF), made once
// and kept in a cache folder outside the project, so that nothing of them is
// ever published.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace velmhost {

class ThumbnailCache {
 public:
  // `folder` is made (owner only) when it is missing. A thumbnail's shorter
  // side is at least `side` pixels unless the picture is smaller.
  explicit ThumbnailCache(std::filesystem::path folder, int side = 160);

  // A JPEG thumbnail of the file `key` (its absolute path) of that size and
  // modification time (ns): from the cache when it holds one, else made from
  // the bytes that `read` gives and stored through a temporary file. Nothing
  // when they are no picture DecodeForThumbnail takes.
  std::optional<std::string> Thumbnail(const std::string& key, std::uintmax_t size, long long modifiedNs,
                                       const std::function<std::optional<std::string>()>& read);

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  int side_;
};

// A JPEG of the picture scaled down as DecodeForThumbnail does. Nothing when
// the bytes are no picture it takes.
std::optional<std::string> MakeThumbnail(const std::string& picture, int side);

}  // namespace velmhost
