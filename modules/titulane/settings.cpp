// Headline classification: labelled headline tables in the data item "Data".
#include "settings_builders.h"

namespace velmcore {

const ModuleSettings& ThisModuleSettings() {
  static const ModuleSettings settings = [] {
    ModuleSettings s;
    s.formClass = "THeadLinClsForm";
    s.containerClass = "THdlContainer";
    s.dialogFilter = "Data csv(*.csv)|*.csv|All files(*.*)|*.*";
    s.dialogDefaultExt = "csv";
    s.buildIndex = 1;
    s.menu = DataItemMenu();
    s.pathRule = ClassPathRule::ParentPath;
    s.dataItem = "Data";
    s.options = PathRow("train_path = ", "data\\train", "Test path:", "test_path = ", "data\\test", "model");
    s.options.insert(s.options.end(), {
                                          Label("Qnet batch size:", 25, 5),
                                          Edit("batch_size = ", 22, 85, 115, 13, "1"),
                                          Label("Train epoch Keras/Q-Net:", 25, 235),
                                          Edit("keras_epochs = ", 23, 365, 40, 16, "3"),
                                          Label("/", 25, 408),
                                          Edit("qnet_epochs = ", 23, 415, 40, 17, "20"),
                                      });
    return s;
  }();
  return settings;
}

}  // namespace velmcore
