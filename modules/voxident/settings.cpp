// Speaker classification: one folder of recordings per speaker.
#include "settings_builders.h"

namespace velmcore {

const ModuleSettings& ThisModuleSettings() {
  // The lambda runs once and fills a function-local static; every caller shares it.
  static const ModuleSettings settings = [] {
    ModuleSettings s;
    s.formClass = "TSpeakClsForm";
    s.actionClass = "TSpkAction";
    s.containerClass = "TSpkContainer";
    s.dialogFilter = kAudioFilter;
    s.dialogDefaultExt = "wav";
    s.buildIndex = 2;
    s.menu = ClassFolderMenu();
    s.folderFallback = true;
    s.options = Rows({PathRow("train_path = ", "data\\train", "Test path:", "test_path = ", "data\\test", "model"),
                      EngineBatchRow(), EngineEpochsRow("Training Tessaly QANN epochs:", 210, "10")});
    return s;
  }();
  return settings;
}

}  // namespace velmcore
