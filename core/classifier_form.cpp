/*
 * Implements the module's shell form and the way the host reaches it. The constructor names the
 * form, registers the module container class, sets the publishing values and prepares a
 * multi-select open dialog. CreateObject adds that container class to the classes the base form
 * can make. Config values go through the file of the project item named config: each access reads
 * and decodes the file anew, and a change is written back whole.
 */
#include "classifier_form.h"

#include <stdexcept>

#include <velmkit/files.h>
#include <velmkit/pubframe.h>
#include <velmkit/resources.h>
#include <velmkit/strings.h>

#include "config_text.h"
#include "module_container.h"
#include "option_rules.h"
#include "publishing_defaults.h"

namespace velmcore {
namespace {

class FormClassReference final : public velmkit::TFormClass {
 public:
  // The reference and the form take their class name from the same setting, which IsInstance
  // compares.
  std::string ClassName() const override { return ThisModuleSettings().formClass; }
  velmkit::TVelmForm* Create(velmkit::TComponent* owner) const override { return new ClassifierForm(owner); }
  bool IsInstance(const velmkit::TObject* object) const override {
    const auto* form = dynamic_cast<const ClassifierForm*>(object);
    return form && form->ClassName() == ClassName();
  }
};

std::string ReadConfigBytes(const std::string& path) {
  std::string bytes;
  if (!velmkit::ReadWholeFile(path, bytes)) {
    // A read failure becomes an exception naming the file, which GetConfig and SetConfig let
    // through to their callers.
    throw std::runtime_error("cannot read " + path);
  }
  return bytes;
}

}  // namespace

ClassifierForm::ClassifierForm(velmkit::TComponent* owner) : velmkit::TVelmShellForm(owner) {
  OnBuildRibbon = [this](velmkit::TObject* mainForm) { BuildRibbon(mainForm); };
  // The name lives in the module library's string table, not in code.
  SetName(velmkit::LoadModuleString(&ThisModuleSettings(), velmkit::kComponentNameStringId));
  RegisterClasses({ModuleContainerClass()});
  SetPublishHost(kPublishHost);
  SetPublishLogin(kPublishLogin);
  SetPublishPassword(kPublishPassword);
  SetPublishPort(kPublishPort);
  SetPublicUrlBase(kPublicUrlBase);
  FOpenDialog = new velmkit::TOpenDialog(this);
  FOpenDialog->SetFilter(ThisModuleSettings().dialogFilter);
  FOpenDialog->SetFilterIndex(1);
  FOpenDialog->SetDefaultExt(ThisModuleSettings().dialogDefaultExt);
  // Multi-select is added to the dialog's current options rather than replacing them.
  velmkit::TOpenOptions options = FOpenDialog->Options();
  options.insert(velmkit::TOpenOption::ofAllowMultiSelect);
  FOpenDialog->SetOptions(options);
}

ClassifierForm::~ClassifierForm() = default;

std::string ClassifierForm::ClassName() const { return ThisModuleSettings().formClass; }

velmkit::TVelmContainer* ClassifierForm::CreateObject(const std::string& className) {
  if (velmkit::TVelmContainer* known = velmkit::TVelmShellForm::CreateObject(className)) {
    return known;
  }
  // Compared after UpperCase, so a class name written in any letter case still gets a module
  // container.
  if (velmkit::UpperCase(className) == velmkit::UpperCase(ModuleContainerClass()->ClassName())) {
    return ModuleContainerClass()->Create(this);
  }
  return nullptr;
}

bool ClassifierForm::Save(velmkit::TVelmContainer* /*container*/) {
  auto* frame = dynamic_cast<velmkit::TPubFrame*>(GetObject(0));
  // The container argument is ignored: the whole frame is saved, and without a frame the result is
  // false.
  return frame ? frame->Save(this) : false;
}

std::string ClassifierForm::ConfigFilePath() const {
  auto* frame = dynamic_cast<velmkit::TPubFrame*>(GetObject(0));
  velmkit::TVelmContainer* item = frame ? frame->ObjectOfName("config") : nullptr;
  const std::string path = item ? item->GetFileName() : std::string();
  // "" when there is no config item or its file is missing, which makes GetConfig return "" and
  // SetConfig do nothing.
  return !path.empty() && velmkit::FileExists(path) ? path : std::string();
}

std::string ClassifierForm::GetConfig(const std::string& keyText) const {
  const std::string path = ConfigFilePath();
  if (path.empty()) {
    return {};
  }
  return ConfigText::FromBytes(ReadConfigBytes(path), path).Value(keyText);
}

void ClassifierForm::SetConfig(const std::string& keyText, const std::string& value) {
  const std::string path = ConfigFilePath();
  if (path.empty()) {
    return;
  }
  ConfigText config = ConfigText::FromBytes(ReadConfigBytes(path), path);
  config.SetValue(keyText, value);
  if (!velmkit::WriteFileAtomically(path, config.ToBytes())) {
    throw std::runtime_error("cannot write " + path);
  }
}

void ClassifierForm::ConfigEditChange(velmkit::TObject* sender) {
  auto* edit = dynamic_cast<velmkit::TEdit*>(sender);
  if (!edit) {
    return;
  }
  // The first Edit option whose tag equals the edit's tag decides; when StoredValueOf gives no
  // value, config.py is left unchanged.
  for (const OptionControl& control : ThisModuleSettings().options) {
    if (control.kind == OptionControl::Kind::Edit && control.tag == edit->Tag()) {
      if (const auto value = StoredValueOf(control.tag, edit->Text())) {
        SetConfig(control.text, *value);
      }
      return;
    }
  }
}

const velmkit::TFormClass* ModuleFormClass() {
  // Built on first call; the host gets the same address every time.
  static const FormClassReference reference;
  return &reference;
}

}  // namespace velmcore
