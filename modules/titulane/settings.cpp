// Headline classification: labelled headline tables in the data item "Data".
#include "settings_builders.h"

namespace velmcore {

const ModuleSettings& ThisModuleSettings() {
  // The immediately invoked lambda fills a function-local static once, on first call. Every caller
  // gets a reference to that same object.
  static const ModuleSettings settings = [] {
    ModuleSettings s;
    s.formClass = "THeadLinClsForm";
    s.containerClass = "THdlContainer";
    s.dialogFilter = "Data csv(*.csv)|*.csv|All files(*.*)|*.*";
    s.dialogDefaultExt = "csv";
    s.buildIndex = 1;
    s.menu = DataItemMenu();
    s.pathRule = ClassPathRule::ParentPath;
    // With this data item, text_data_test expects the item "Data" to resolve to the project's data
    // folder.
    s.dataItem = "Data";
    s.options = Rows({PathRow("train_path = ", "data\\train", "Test path:", "test_path = ", "data\\test", "model"),
                      EngineBatchRow(), EpochPairRow("Train epoch Keras/Q-Net:", 235, "3", "20")});
    return s;
  }();
  return settings;
}

}  // namespace velmcore
