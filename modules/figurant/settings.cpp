// Body pose classification: one folder of body pictures per pose.
#include "settings_builders.h"

namespace velmcore {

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
    s.options =
        PathRow("train_images_path = ", "images\\train", "Test path:", "test_images_path = ", "images\\test", "model");
    s.options.insert(s.options.end(), {
                                          Label("Train image size:", 25, 5),
                                          Edit("img_height = ", 22, 88, 50, 13, "480"),
                                          Label("X", 25, 142),
                                          Edit("img_width = ", 22, 150, 50, 14, "360"),
                                          Label("X", 25, 202),
                                          Edit("batch_size = ", 22, 210, 20, 15, "1"),
                                          Label("Train TessalyANN epoch:", 25, 235),
                                          Edit("qnet_epochs = ", 23, 365, 90, 17, "100"),
                                      });
    return s;
  }();
  return settings;
}

}  // namespace velmcore
