// Pictures that people have as PNG or WebP (screenshots, downloads) brought
// to the JPEG that the picture modules keep, on their way into a class.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmhost {

// The extension (".jpg") that a PNG or WebP file named `name` gets when the
// module's import shows `patterns` ("*.jpg") and would leave the file out;
// nothing when the module takes it as it is or takes no JPEG.
std::optional<std::string> JpegExtensionFor(const std::vector<std::string>& patterns, const std::string& name);

// A picture that cannot be converted; what() says why, for the person.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The picture re-encoded as JPEG, transparency laid over white. Pictures
// over kMaxDecodedPixels (a small file may unpack to gigabytes) and bytes
// that are no picture are refused with ConversionError.
std::string ConvertToJpeg(const std::string& bytes);

}  // namespace velmhost
