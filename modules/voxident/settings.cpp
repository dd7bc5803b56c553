// Speaker classification: one folder of recordings per speaker.
#include "settings_builders.h"

namespace velmcore {

const ModuleSettings& ThisModuleSettings() {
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
    s.options = PathRow("train_path = ", "data\\train", "Test path:", "test_path = ", "data\\test", "model");
    s.options.insert(s.options.end(), {
                                          Label("Qnet batch size:", 25, 5),
                                          Edit("batch_size = ", 22, 85, 115, 13, "1"),
                                          Label("Training Tessaly QANN epochs:", 25, 210),
                                          Edit("qnet_epochs = ", 23, 365, 90, 17, "10"),
                                      });
    return s;
  }();
  return settings;
}

}  // namespace velmcore
