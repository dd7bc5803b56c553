// A picture checked right after it was taken with the detector that the
// kind's dataset generator runs on every picture (the face detector of a
// face project): a picture where it finds nothing is left out of training,
// so the person should know at once, not after a build.
#pragma once

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "entry_runner.h"

namespace velmhost {

class Studio;

// The generator's detector: a CommonJS module of the project and the name of
// its loader, which gives { prepare(bytes, file), detect(input) } with
// detect answering a list of what it found.
struct PictureDetector {
  std::string module;  // project-relative
  std::string loader;
  std::string nothing;  // what the build says of a picture without it: "no face found"
};
std::optional<PictureDetector> DetectorOfKind(const std::string& kind);

// How many the detector finds in `picture`, run with Node.js (VELM_NODE, else
// node on the PATH) in `project` with the scripts' NODE_PATH. Throws
// std::runtime_error when it cannot say (no Node.js, a failure, `limit`
// passed).
int CountDetections(const PictureDetector& detector, const std::filesystem::path& project,
                    const std::filesystem::path& picture, const EnvironmentLookup& environment,
                    const std::string& velmHome, std::chrono::seconds limit);

// The answer of the check route for a project-relative picture path:
// {"checked": false} for a kind without a detector, else the count found
// and the build's words for none.
nlohmann::json CheckPicture(Studio& studio, const std::string& path);

}  // namespace velmhost
