// The user's folders for data, cache and state after the XDG base directory
// rules.
#pragma once

#include <filesystem>
#include <string>

#include "publish_target.h"

namespace velmhost {

// $<variable> when it is set to an absolute path, else $HOME/<underHome>
// (e.g. "XDG_CACHE_HOME", ".cache"). Throws std::invalid_argument naming
// both when neither is set.
std::filesystem::path UserFolder(const EnvironmentLookup& environment, const std::string& variable,
                                 const std::filesystem::path& underHome);

}  // namespace velmhost
