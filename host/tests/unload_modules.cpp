// Module libraries withdraw their classes while the registry still exists:
// unloaded once, after every test of the executable.
#include <gtest/gtest.h>

#include "module_loader.h"

namespace {

class UnloadModules : public ::testing::Environment {
 public:
  void TearDown() override { velmhost::UnloadModuleLibraries(); }
};
const auto* const kUnload = ::testing::AddGlobalTestEnvironment(new UnloadModules);

}  // namespace
