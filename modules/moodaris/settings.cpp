// Emotion classification: one folder of face pictures per emotion.
#include "settings_builders.h"

namespace velmcore {

// Built once, on the first call, and returned by reference after that. Unlike figurant, the
// picture size here is 640 by 480.
const ModuleSettings& ThisModuleSettings() {
  static const ModuleSettings settings = [] {
    ModuleSettings s;
    s.formClass = "TEmoClsForm";
    s.actionClass = "TEmoAction";
    s.containerClass = "TEmoContainer";
    s.dialogFilter = kImageFilter;
    s.dialogDefaultExt = "jpg";
    s.buildIndex = 2;
    s.menu = ClassFolderMenu();
    // The same rows as palmetry, except for the last value given to EngineEpochsRow.
    s.options = Rows(
        {PathRow("train_images_path = ", "images\\train", "Test path:", "test_images_path = ", "images\\test", "model"),
         PictureSizeRow("640", "480"), EngineEpochsRow("Train TessalyANN epoch:", 235, "100")});
    return s;
  }();
  return settings;
}

}  // namespace velmcore
