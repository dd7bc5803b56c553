// Chat bot: dialogue files per topic in the data item "Train".
#include "settings_builders.h"

namespace velmcore {

const ModuleSettings& ThisModuleSettings() {
  static const ModuleSettings settings = [] {
    ModuleSettings s;
    s.formClass = "TChatBotForm";
    s.containerClass = "TBotContainer";
    s.dialogFilter = "Train yml(*.yml)|*.yml|All files(*.*)|*.*";
    s.dialogDefaultExt = "yml";
    s.buildIndex = 3;
    s.menu = DataItemMenu();
    s.pathRule = ClassPathRule::ParentPath;
    s.dataItem = "Train";
    s.options = PathRow("train_path = ", "data/chatbot/train", "Class path:", "test_path = ", "data/classification",
                        "model/chatbot");
    s.options.insert(s.options.end(), {
                                          Label("Qnet batch size:", 25, 5),
                                          Edit("batch_size = ", 22, 85, 115, 13, "1"),
                                          Label("Train epoch Keras/Q-Net:", 25, 210),
                                          Edit("keras_epochs = ", 23, 365, 40, 16, "250"),
                                          Label("/", 25, 408),
                                          Edit("qnet_epochs = ", 23, 415, 40, 17, "1000"),
                                      });
    return s;
  }();
  return settings;
}

}  // namespace velmcore
