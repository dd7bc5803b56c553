// Small pictures in the formats people import, all of one pattern: left half
// red, right half blue, the top quarter transparent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmhost::testing {

std::vector<std::uint8_t> SplitRgbaPixels(int width, int height);
// Empty when the encoder fails.
std::string SplitPng(int width, int height);
std::string SplitWebp(int width, int height);

}  // namespace velmhost::testing
