/*
 * Supports the module tests with a table of what each module library should expose, helpers that
 * locate library files and ribbon edits, a way to run Python against a project copy, and a
 * ModuleHost that stands in for the host program. A ModuleHost loads the library with the
 * init-program flag set so that its form class registers. It installs hooks that record terminal
 * runs, publishing and opened addresses, and creates the form and the main form under one
 * application component. Given a fixture, it also copies the project and opens it as a frame with
 * a tree and a page window. Teardown undoes this in order: components first, then host state, then
 * the library.
 */
#include "module_host.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmtest {
namespace fs = std::filesystem;

namespace {

// Filters are description and pattern pairs separated by '|', and the first pair is the one
// FilterIndex 1 selects.
const char* const kImageFilter = "Image jpg(*.jpg)|*.jpg|All files(*.*)|*.*";
const char* const kAudioFilter = "Audio wav(*.wav)|*.wav|All files(*.*)|*.*";

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement that contains `from` is not
  // matched again: replacing "@M@" with "x@M@" in "@M@" yields "x@M@".
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream stream(path);
  // Splits on '/' with std::getline: "a/b" gives two parts, "a//b" gives an empty middle part, and
  // "" gives no parts at all.
  for (std::string part; std::getline(stream, part, '/');) {
    parts.push_back(part);
  }
  return parts;
}

// Skips list entries that are not containers, compares names exactly and returns the first match.
velmkit::TVelmContainer* childNamed(const velmkit::TVelmList& list, const std::string& name) {
  for (int i = 0; i < list.Count(); ++i) {
    auto* child = dynamic_cast<velmkit::TVelmContainer*>(list.At(i));
    if (child && child->Name() == name) {
      return child;
    }
  }
  return nullptr;
}

velmkit::TVelmContainer* itemAt(velmkit::TVelmContainer* root, const std::string& path) {
  velmkit::TVelmContainer* item = root;
  for (const std::string& part : splitPath(path)) {
    // Once a step finds nothing, the null carries through the remaining parts. An empty path
    // yields no parts, so it returns the root itself.
    item = item ? childNamed(*item, part) : nullptr;
  }
  return item;
}

}  // namespace

// Order matters because index 0 is visagor, which the encoding test relies on. The text-data
// modules have no action class and name a data item, while the others leave the data item empty.
const std::vector<ModuleFacts>& allModules() {
  static const std::vector<ModuleFacts> modules = {
      {"visagor", "TFacClsForm", "TFacAction", "TFacContainer", "FaceClassify", kImageFilter, "jpg", 1, false, ""},
      {"vocatrix", "TVocatrixForm", "TSpchAction", "TSpchContainer", "SpeechCommands", kAudioFilter, "wav", 2, true,
       ""},
      {"palmetry", "THndClsForm", "THndAction", "THndContainer", "HandPoseClassify", kImageFilter, "jpg", 2, false, ""},
      {"figurant", "THumClsForm", "THumAction", "THumContainer", "HumanPoseClassify", kImageFilter, "jpg", 2, false,
       ""},
      {"moodaris", "TEmoClsForm", "TEmoAction", "TEmoContainer", "EmotionClassify", kImageFilter, "jpg", 2, false, ""},
      {"voxident", "TSpeakClsForm", "TSpkAction", "TSpkContainer", "Voxidentify", kAudioFilter, "wav", 2, true, ""},
      {"parlomat", "TChatBotForm", "", "TBotContainer", "ChatBot", "Train yml(*.yml)|*.yml|All files(*.*)|*.*", "yml",
       3, false, "Train"},
      {"titulane", "THeadLinClsForm", "", "THdlContainer", "Titulaneify", "Data csv(*.csv)|*.csv|All files(*.*)|*.*",
       "csv", 1, false, "Data"},
  };
  return modules;
}

const std::vector<ModuleFacts>& classFolderModules() {
  // Filtered once on the first call, keeping the order of allModules.
  static const std::vector<ModuleFacts> modules = [] {
    std::vector<ModuleFacts> selected;
    for (const ModuleFacts& facts : allModules()) {
      if (!facts.textData()) {
        selected.push_back(facts);
      }
    }
    return selected;
  }();
  return modules;
}

const std::vector<ModuleFacts>& textDataModules() {
  static const std::vector<ModuleFacts> modules = [] {
    std::vector<ModuleFacts> selected;
    for (const ModuleFacts& facts : allModules()) {
      if (facts.textData()) {
        selected.push_back(facts);
      }
    }
    return selected;
  }();
  return modules;
}

std::string modulePath(const std::string& deliverable) {
  // VELM_MODULE_DIR is a build-time string that points to the built libraries.
  return std::string(VELM_MODULE_DIR) + "/" + deliverable + ".so";
}

std::string printName(const ModuleFacts& facts) { return facts.deliverable; }

std::string runPython(const fs::path& folder, const std::string& code) {
  // The script is written into the project folder and left there. It sits beside config.py, so
  // "import config" finds the project's own file.
  velmtest::WriteFile(folder / "probe_config.py", code);
  // Adjacent literals join at compile time, so VELM_TEMPLATES_DIR and VELM_PYTHON must be string
  // literals. Stderr is merged into the output so that a Python error shows up in the failing
  // comparison, and no bytecode is written into the project copy.
  const std::string command = "cd '" + folder.string() +
                              "' && PYTHONPATH='" VELM_TEMPLATES_DIR
                              "/common/python' PYTHONDONTWRITEBYTECODE=1 '" VELM_PYTHON "' probe_config.py 2>&1";
  std::string output;
  // If popen fails the result is empty. Otherwise the output is read in chunks of up to 255
  // characters until the end of the stream.
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
      output += buffer;
    }
    ::pclose(pipe);
  }
  return output;
}

velmkit::TEdit* editWithTag(ModuleHost& host, int tag) {
  for (velmkit::TEdit* edit : host.optionEdits()) {
    // Only group 0 is searched, and hidden edits with the same tag are passed over.
    if (edit->Tag() == tag && edit->Visible()) {
      return edit;
    }
  }
  return nullptr;
}

void PrintTo(const ModuleFacts& facts, std::ostream* out) { *out << facts.deliverable; }

// RTLD_NOW resolves every symbol at load, so a missing symbol fails here. RTLD_LOCAL keeps each
// module's symbols from serving another module loaded alongside it.
LoadedModule::LoadedModule(const std::string& path) : handle_(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) {
    throw std::runtime_error(std::string("cannot load ") + path + ": " + ::dlerror());
  }
}

LoadedModule::~LoadedModule() { unload(); }

// A second call does nothing, so the destructor may follow an explicit unload.
void LoadedModule::unload() {
  if (handle_) {
    ::dlclose(handle_);
    handle_ = nullptr;
  }
}

ProjectCopy::ProjectCopy(const std::string& fixture, const ModuleFacts& facts) {
  // The folder name is the project name, which Publish All puts into the address.
  folder_ = temp_ / "demo";
  fs::copy(fs::path(VELM_FIXTURES_DIR) / fixture, folder_, fs::copy_options::recursive);
  // The descriptor is read and written as raw bytes, so only the two placeholders change.
  std::string descriptor = read("pwa.pwa");
  descriptor = replaceAll(descriptor, "@MODULE@", facts.deliverable);
  descriptor = replaceAll(descriptor, "@CONTAINER@", facts.containerClass);
  write("pwa.pwa", descriptor);
}

std::string ProjectCopy::read(const std::string& relative) const {
  // Binary mode keeps CRLF endings and byte-order marks exactly as they are on disk, which the
  // config tests compare byte for byte. A missing file throws instead of reading as empty.
  std::ifstream in(folder_ / relative, std::ios::binary);
  if (!in) {
    throw std::runtime_error("cannot read " + (folder_ / relative).string());
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void ProjectCopy::write(const std::string& relative, const std::string& bytes) const {
  velmtest::WriteFile(folder_ / relative, bytes);
}

ModuleHost::ModuleHost(const ModuleFacts& facts, const std::string& fixture)
    : facts_(facts),
      module_((velmkit::SetInitProgram(1), modulePath(facts.deliverable))),
      application_(std::make_unique<velmkit::TComponent>(nullptr)) {
  velmkit::SetUserInterface(&ui_);
  // These hooks replace the host's terminal, publisher and address opener. runs, publishCount and
  // openedAddresses record the calls, and publishSucceeds decides the reported result.
  velmkit::SetTerminalRunner([this](velmkit::TTermWin& terminal) { runs.push_back(terminal.EntryName()); });
  velmkit::SetPublisher([this](const velmkit::TPubFrame&, const std::vector<velmkit::PublishFile>&) {
    ++publishCount;
    return velmkit::PublishResult{publishSucceeds, publishSucceeds ? "" : "refused"};
  });
  velmkit::SetAddressOpener([this](const std::string& address) { openedAddresses.push_back(address); });

  const velmkit::TFormClass* formClass = velmkit::FindModuleClass(facts.formClass);
  if (!formClass) {
    throw std::runtime_error(facts.deliverable + " registered no class " + facts.formClass);
  }
  // The form and the main form are owned by application_, so their lifetime ends when it is reset
  // in the destructor.
  form_ = dynamic_cast<velmkit::TVelmShellForm*>(formClass->Create(application_.get()));
  mainForm_ = new velmkit::TVelmMainForm(application_.get());
  form_->SetRibbonPage(mainForm_->Ribbon()->AddPage(facts.componentName));
  // Without a fixture there is no project, frame, tree or page window, so project(), tree() and
  // pages() must not be used.
  if (fixture.empty()) {
    return;
  }
  project_ = std::make_unique<ProjectCopy>(fixture, facts);
  frame_ = velmkit::TPubFrame::Open(project_->folder().string(), form_, application_.get());
  tree_ = new velmkit::TVelmTreeView(application_.get());
  velmkit::BuildProjectTree(*frame_, *tree_);
  pages_ = new velmkit::TPageWin(application_.get());
  tree_->SetVelmWin(pages_);
}

ModuleHost::~ModuleHost() {
  // Everything the module made goes before the module's code does.
  application_.reset();
  velmkit::ResetHost();
  module_.unload();
  velmkit::SetInitProgram(0);
}

// Calls the form's ribbon handler directly, passing the main form whose ribbon page was set in the
// constructor.
void ModuleHost::buildRibbon() { form_->OnBuildRibbon(mainForm_); }

velmkit::TVelmContainer* ModuleHost::item(const std::string& path) const { return itemAt(frame_, path); }

void ModuleHost::select(const std::string& path) {
  if (path.empty()) {
    tree_->Select(nullptr);
  } else {
    velmkit::TVelmContainer* target = item(path);
    // Throws both when the path resolves to no item and when the tree has no node for that item.
    if (!target || !tree_->SelectObject(target)) {
      throw std::runtime_error("no tree node for " + path);
    }
  }
  // The idle update recomputes the ribbon actions for the new selection.
  velmkit::Application().UpdateActions(mainForm_);
}

velmkit::TActionClientItem* ModuleHost::ribbonItem(const std::string& caption) {
  return velmkit::FindRibbonItem(mainForm_->Ribbon(), caption);
}

bool ModuleHost::click(const std::string& caption) {
  velmkit::TActionClientItem* entry = ribbonItem(caption);
  if (!entry) {
    throw std::runtime_error("no ribbon item " + caption);
  }
  return entry->Click();
}

std::vector<velmkit::TEdit*> ModuleHost::optionEdits(int groupNumber) {
  std::vector<velmkit::TEdit*> edits;
  int seen = 0;
  for (velmkit::TRibbonGroup* group : velmkit::RibbonGroups(mainForm_->Ribbon())) {
    // The caption test comes first, so seen counts only "Build Options" groups. With groups Build
    // Options, Run, Build Options, groupNumber 1 picks the third. Only direct TEdit controls are
    // collected.
    if (group->Caption() != "Build Options" || seen++ != groupNumber) {
      continue;
    }
    for (int i = 0; i < group->ControlCount(); ++i) {
      if (auto* edit = dynamic_cast<velmkit::TEdit*>(group->Controls(i))) {
        edits.push_back(edit);
      }
    }
  }
  return edits;
}

std::vector<std::string> ModuleHost::savedChildNames(const std::string& path) {
  // The fresh form and frame belong to this local owner and are destroyed when the method returns,
  // which leaves the host's own form untouched.
  velmkit::TComponent owner(nullptr);
  const velmkit::TFormClass* formClass = velmkit::FindModuleClass(facts_.formClass);
  velmkit::TVelmForm* form = formClass->Create(&owner);
  velmkit::TPubFrame* saved = velmkit::TPubFrame::Open(project_->folder().string(), form, &owner);
  std::vector<std::string> names;
  if (velmkit::TVelmContainer* parent = itemAt(saved, path)) {
    for (int i = 0; i < parent->Count(); ++i) {
      auto* child = dynamic_cast<velmkit::TVelmContainer*>(parent->At(i));
      // Each entry reads "Class:Name", or "?" for a child that is not a container. An unknown path
      // gives an empty list.
      names.push_back(child ? child->ClassName() + ":" + child->Name() : "?");
    }
  }
  return names;
}

}  // namespace velmtest
