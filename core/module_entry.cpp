/*
 * Registers the module's form class on process attach and unregisters it on detach, but only while
 * InitProgram reports true.
 */
#include "module_entry.h"

#include <velmkit/registry.h>

#include "classifier_form.h"

namespace velmcore {

void ModuleProc(int reason) {
  if (!velmkit::InitProgram()) {
    return;
  }
  if (reason == kProcessAttach) {
    velmkit::RegisterModuleClass(ModuleFormClass());
  } else if (reason == kProcessDetach) {
    velmkit::UnRegisterModuleClass(ModuleFormClass());
  }
}

}  // namespace velmcore
