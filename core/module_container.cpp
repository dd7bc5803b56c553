/*
 * Defines the module's container item, the class reference the host creates it through, and its
 * type test. GetPath joins the parent's folder with the item name, taking that folder from the
 * parent's file name or, under the ParentPath rule, from the parent's own path. Both the reference
 * and AsModuleContainer accept an object only when its class name equals the settings' container
 * class.
 */
#include "module_container.h"

#include "class_name_check.h"
#include "folder_lookup.h"
#include "module_settings.h"

namespace velmcore {
namespace {

// Leaves an empty path empty so that callers can test for no folder; "/p/train" gains one '/',
// while "/p/train/" stays as it is.
std::string WithDelimiter(std::string path) {
  if (!path.empty() && path.back() != '/') {
    path += '/';
  }
  return path;
}

class ContainerClassReference final : public velmkit::TItemClass {
 public:
  std::string ClassName() const override { return ThisModuleSettings().containerClass; }
  velmkit::TVelmContainer* Create(velmkit::TComponent* owner) const override { return new ModuleContainer(owner); }
  bool IsInstance(const velmkit::TObject* object) const override {
    return AsModuleContainer(const_cast<velmkit::TObject*>(object)) != nullptr;
  }
};

}  // namespace

ModuleContainer::ModuleContainer(velmkit::TComponent* owner) : velmkit::TVelmContainer(owner) {}

std::string ModuleContainer::ClassName() const { return ThisModuleSettings().containerClass; }

std::string ModuleContainer::GetPath() const {
  const velmkit::TVelmContainer* parent = GetParent();
  if (!parent || !IsSingleFolderName(Name())) {
    return {};
  }
  const bool textData = ThisModuleSettings().pathRule == ClassPathRule::ParentPath;
  const std::string parentFolder = WithDelimiter(textData ? parent->GetPath() : parent->GetFileName());
  if (parentFolder.empty()) {
    return {};
  }
  // The text-data templates name items "Train" and "Data" over the folders
  // train and data; on a file system that tells case apart, the folder that
  // differs only in case is the one meant.
  const std::string name = textData ? EntryNameIgnoringCase(parentFolder, Name()) : Name();
  return WithDelimiter(parentFolder + name);
}

const velmkit::TItemClass* ModuleContainerClass() {
  static const ContainerClassReference reference;
  return &reference;
}

ModuleContainer* AsModuleContainer(velmkit::TObject* object) {
  auto* container = dynamic_cast<ModuleContainer*>(object);
  // A null object, or a ModuleContainer carrying another module's class name, gives nullptr.
  return container && container->ClassName() == ThisModuleSettings().containerClass ? container : nullptr;
}

}  // namespace velmcore
