// Face classification: one folder of face pictures per class.
#include "settings_builders.h"

namespace velmcore {

const ModuleSettings& ThisModuleSettings() {
  // The lambda runs once and fills a function-local static; every caller shares it.
  static const ModuleSettings settings = [] {
    ModuleSettings s;
    s.formClass = "TFacClsForm";
    // Class commands in the menu use this action class; the other commands use TAction.
    s.actionClass = "TFacAction";
    s.containerClass = "TFacContainer";
    s.dialogFilter = kImageFilter;
    s.dialogDefaultExt = "jpg";
    s.buildIndex = 1;
    s.menu = ClassFolderMenu();
    s.options = Rows({PathRow("train_images_path = ", "images_cropped\\train",
                              "Test path:", "test_images_path = ", "images_cropped\\test", "model"),
                      PictureSizeRow("192", "192"), EpochPairRow("Train epoch Keras/Q-Net:", 235, "60", "300")});
    return s;
  }();
  return settings;
}

}  // namespace velmcore
