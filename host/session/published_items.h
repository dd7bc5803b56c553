// What publishing a project would publish, for showing it without
// publishing: the files and folders of its public items.
#pragma once

#include <velmkit/velmkit.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velmhost {

// The locations of the public items under `frame`, relative to `project`
// (its canonical folder) with '/' separators; an item whose file leads out
// of the project is left out.
std::vector<std::string> PublishedItems(const velmkit::TVelmContainer& frame, const std::filesystem::path& project);

}  // namespace velmhost
