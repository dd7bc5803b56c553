// Body pose classification: one folder of body pictures per pose.
#include "settings_builders.h"

namespace velmcore {

// The lambda builds the settings once, on the first call, and later calls return the same object.
// buildIndex counts from 0 in the project's build list. Compared with moodaris, only the picture
// size differs.
const ModuleSettings& ThisModuleSettings() {
  static const ModuleSettings settings = [] {
    ModuleSettings s;
    s.formClass = "THumClsForm";
    s.actionClass = "THumAction";
    s.containerClass = "THumContainer";
    s.dialogFilter = kImageFilter;
    s.dialogDefaultExt = "jpg";
    s.buildIndex = 2;
    s.menu = ClassFolderMenu();
    // The paths use backslashes as written; each Row builder makes one row of build options.
    s.options = Rows(
        {PathRow("train_images_path = ", "images\\train", "Test path:", "test_images_path = ", "images\\test", "model"),
         PictureSizeRow("480", "360"), EngineEpochsRow("Train TessalyANN epoch:", 235, "100")});
    return s;
  }();
  return settings;
}

}  // namespace velmcore
