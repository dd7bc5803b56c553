// Speech commands: one folder of spoken recordings per command word.
#include "settings_builders.h"

namespace velmcore {

const ModuleSettings& ThisModuleSettings() {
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
    s.options = PathRow("train_path = ", "data\\train", "Test path:", "test_path = ", "data\\test", "model");
    s.options.insert(s.options.end(), {
                                          Label("Qnet batch size:", 25, 5),
                                          Edit("batch_size = ", 22, 85, 115, 13, "1"),
                                          Label("Train epoch Keras/Q-Net:", 25, 210),
                                          Edit("keras_epochs = ", 23, 365, 40, 16, "3"),
                                          Label("/", 25, 408),
                                          Edit("qnet_epochs = ", 23, 415, 40, 17, "5"),
                                      });
    return s;
  }();
  return settings;
}

}  // namespace velmcore
