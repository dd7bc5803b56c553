// Helpers shared by velmkit's tests.
#pragma once

#include <string>

#include "velmtest/temp_folder.h"

namespace velmkit::testing {

using velmtest::ReadFile;
using velmtest::TempFolder;
using velmtest::WriteFile;

inline std::string FixturePath(const std::string& name) { return std::string(VELMKIT_FIXTURES) + "/" + name; }

}  // namespace velmkit::testing
