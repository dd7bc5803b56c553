// Chat bot: dialogue files per topic in the data item "Train".
#include "settings_builders.h"

namespace velmcore {

// No actionClass is set here, unlike the picture modules. Examples go to the data item "Train"
// through DataItemMenu rather than ClassFolderMenu. pathRule is ParentPath, and the build runs
// entry 3 of the build list, counting from 0.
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
    // Forward-slash paths; the last row takes two epoch counts, one for Keras and one for Q-Net.
    s.options = Rows({PathRow("train_path = ", "data/chatbot/train",
                              "Class path:", "test_path = ", "data/classification", "model/chatbot"),
                      EngineBatchRow(), EpochPairRow("Train epoch Keras/Q-Net:", 210, "250", "1000")});
    return s;
  }();
  return settings;
}

}  // namespace velmcore
