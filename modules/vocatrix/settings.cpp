// Speech commands: one folder of spoken recordings per command word.
#include "settings_builders.h"

namespace velmcore {

const ModuleSettings& ThisModuleSettings() {
  // The lambda runs once and fills a function-local static; every caller shares it.
  static const ModuleSettings settings = [] {
    ModuleSettings s;
    s.formClass = "TVocatrixForm";
    s.actionClass = "TSpchAction";
    s.containerClass = "TSpchContainer";
    s.dialogFilter = kAudioFilter;
    s.dialogDefaultExt = "wav";
    s.buildIndex = 2;
    s.menu = ClassFolderMenu();
    s.folderFallback = true;
    s.options = Rows({PathRow("train_path = ", "data\\train", "Test path:", "test_path = ", "data\\test", "model"),
                      EngineBatchRow(), EpochPairRow("Train epoch Keras/Q-Net:", 210, "3", "5")});
    return s;
  }();
  return settings;
}

}  // namespace velmcore
