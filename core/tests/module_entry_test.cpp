/*
 * Checks ModuleProc for each notification: the form class is registered on process attach and
 * unregistered on detach, but only while InitProgram is set. Thread notifications and unknown
 * reasons change nothing. A registry observer records each change as "+" or "-" before the class
 * name.
 */
#include "module_entry.h"

#include <gtest/gtest.h>

#include <velmkit/registry.h>

namespace velmcore {
namespace {

struct Notification {
  int initProgram;
  int reason;
  std::vector<std::string> events;  // "+Class" registered, "-Class" unregistered
};

class ModuleProcTest : public testing::TestWithParam<Notification> {
 protected:
  void TearDown() override {
    // Clears the observer and InitProgram so that the next case starts with neither.
    velmkit::SetRegistryObserver(nullptr);
    velmkit::SetInitProgram(0);
  }
};

TEST_P(ModuleProcTest, ActsOnProcessAttachAndDetachWhileTheHostRuns) {
  std::vector<std::string> events;
  velmkit::SetRegistryObserver([&](velmkit::RegistryEvent event, const velmkit::TFormClass* formClass) {
    events.push_back((event == velmkit::RegistryEvent::Register ? "+" : "-") + formClass->ClassName());
  });
  velmkit::SetInitProgram(GetParam().initProgram);
  ModuleProc(GetParam().reason);
  EXPECT_EQ(events, GetParam().events);
  // Runs after the comparison, so its own event is not checked; it removes the class that the
  // attach case registered.
  ModuleProc(kProcessDetach);  // leaves the registry as it was
}

INSTANTIATE_TEST_SUITE_P(Reasons, ModuleProcTest,
                         testing::Values(Notification{1, kProcessAttach, {"+TTstClsForm"}},
                                         Notification{1, kProcessDetach, {"-TTstClsForm"}},
                                         Notification{1, kThreadAttach, {}}, Notification{1, kThreadDetach, {}},
                                         Notification{1, 7, {}}, Notification{0, kProcessAttach, {}},
                                         Notification{0, kProcessDetach, {}}));

}  // namespace
}  // namespace velmcore
