// Hand pose classification: one folder of hand pictures per pose.
#include "settings_builders.h"

namespace velmcore {

// Built once, on the first call, and returned by reference after that. It matches moodaris except
// for the last EngineEpochsRow value, "300" instead of "100".
const ModuleSettings& ThisModuleSettings() {
  static const ModuleSettings settings = [] {
    ModuleSettings s;
    s.formClass = "THndClsForm";
    s.actionClass = "THndAction";
    s.containerClass = "THndContainer";
    s.dialogFilter = kImageFilter;
    s.dialogDefaultExt = "jpg";
    s.buildIndex = 2;
    s.menu = ClassFolderMenu();
    // The training and test picture paths sit under images, with backslash separators.
    s.options = Rows(
        {PathRow("train_images_path = ", "images\\train", "Test path:", "test_images_path = ", "images\\test", "model"),
         PictureSizeRow("640", "480"), EngineEpochsRow("Train TessalyANN epoch:", 235, "300")});
    return s;
  }();
  return settings;
}

}  // namespace velmcore
