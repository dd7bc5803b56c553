/*
 * Builds, once on first use, the settings table the core's tests run with and returns it through
 * ThisModuleSettings as well, so a change a test makes through TestSettings is what the rest of
 * the core reads.
 */
#include "test_module_settings.h"

#include "settings_builders.h"

namespace velmcore {

ModuleSettings& TestSettings() {
  static ModuleSettings settings = [] {
    ModuleSettings s;
    s.formClass = "TTstClsForm";
    s.actionClass = "TTstAction";
    s.containerClass = "TTstContainer";
    s.dialogFilter = kImageFilter;
    s.dialogDefaultExt = "jpg";
    s.buildIndex = 1;
    s.menu = ClassFolderMenu();
    return s;
  }();
  return settings;
}

const ModuleSettings& ThisModuleSettings() { return TestSettings(); }

}  // namespace velmcore
