// A tiny Windows host: loads each module DLL named on the command line as the
// desktop application does, and checks what a module promises it. Per module:
// loaded and unloaded outside the host it stays inert; LoadLibraryW in the
// host registers exactly one form class, the form is constructed (its
// name comes from the module's string table) and is a shell form that builds
// its own class items, the resources read from the file agree, FreeLibrary
// withdraws the class. One line per module on the standard output, a reason
// on the error output and exit code 1 at the first failure.
//
//   module_smoke.exe visagor.dll [vocatrix.dll ...]
#include <windows.h>

#include <velmkit/velmkit.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "velmcommon/wide_text.h"

namespace {

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Expect(bool condition, const std::string& what) {
  if (!condition) throw Failure(what);
}

std::string IconSizes(const std::vector<velmkit::ModuleIcon>& icons) {
  std::string sizes;
  for (const velmkit::ModuleIcon& icon : icons) {
    if (!sizes.empty()) sizes += ",";
    sizes += std::to_string(icon.width) + "x" + std::to_string(icon.height) + "x" + std::to_string(icon.bitCount);
  }
  return sizes;
}

// Loaded by a program that is not the host (InitProgram zero), the module
// registers nothing and withdraws nothing.
void CheckInertOutsideTheHost(const std::wstring& file, const std::string& name) {
  int calls = 0;
  velmkit::SetInitProgram(0);
  velmkit::SetRegistryObserver([&](velmkit::RegistryEvent, const velmkit::TFormClass*) { ++calls; });
  HMODULE library = LoadLibraryW(file.c_str());
  Expect(library != nullptr, name + ": LoadLibraryW failed: " + velmcommon::WindowsErrorText(GetLastError()));
  Expect(FreeLibrary(library) != 0, name + ": FreeLibrary failed");
  velmkit::SetRegistryObserver(nullptr);
  velmkit::SetInitProgram(1);
  Expect(calls == 0, name + ": loaded outside the host, it called the registry " + std::to_string(calls) + " times");
}

std::string CheckModule(const std::wstring& file) {
  const std::string name = velmcommon::Utf8FromWide(file);
  CheckInertOutsideTheHost(file, name);
  std::vector<const velmkit::TFormClass*> registered;
  std::vector<const velmkit::TFormClass*> withdrawn;
  velmkit::SetRegistryObserver([&](velmkit::RegistryEvent event, const velmkit::TFormClass* formClass) {
    (event == velmkit::RegistryEvent::Register ? registered : withdrawn).push_back(formClass);
  });

  HMODULE library = LoadLibraryW(file.c_str());
  Expect(library != nullptr, name + ": LoadLibraryW failed: " + velmcommon::WindowsErrorText(GetLastError()));
  Expect(registered.size() == 1, name + ": loading registered " + std::to_string(registered.size()) + " classes");
  const std::string formClassName = registered.front()->ClassName();
  Expect(velmkit::FindModuleClass(formClassName) == registered.front(), name + ": the registry does not list it");

  std::string formName;
  std::string containerClass;
  {
    velmkit::TComponent root(nullptr);
    velmkit::TVelmForm* form = registered.front()->Create(&root);
    Expect(form != nullptr && form->ClassName() == formClassName, name + ": the form is not of its class");
    Expect(dynamic_cast<velmkit::TVelmShellForm*>(form) != nullptr, name + ": the form is no shell form");
    formName = form->Name();
    Expect(form->RegisteredClasses().size() == 1, name + ": the form registers no single item class");
    containerClass = form->RegisteredClasses().front()->ClassName();
    velmkit::TVelmContainer* item = form->CreateObject(containerClass);
    Expect(item != nullptr && item->ClassName() == containerClass, name + ": CreateObject(" + containerClass + ")");
  }

  const velmkit::ModuleResources resources = velmkit::ReadModuleResources(name);
  const auto stored = resources.strings.find(velmkit::kComponentNameStringId);
  Expect(stored != resources.strings.end() && stored->second == formName && !formName.empty(),
         name + ": form name '" + formName + "' is not string 65520 of the file");
  Expect(resources.hasPwaApp && resources.pwaApp.size() > 22, name + ": no PWA_APP");
  Expect(resources.hasVersion, name + ": no version block");
  const velmkit::ModuleVersion& version = resources.version;

  Expect(FreeLibrary(library) != 0, name + ": FreeLibrary failed");
  velmkit::SetRegistryObserver(nullptr);
  Expect(withdrawn.size() == 1, name + ": unloading withdrew " + std::to_string(withdrawn.size()) + " classes");
  Expect(velmkit::FindModuleClass(formClassName) == nullptr, name + ": the class is still registered");

  std::string line = name + " " + formClassName + " " + formName + " " + containerClass;
  line += " pwa_app=" + std::to_string(resources.pwaApp.size());
  line += " icons=" + IconSizes(resources.icons);
  line += " version=" + std::to_string(version.fileVersion[0]) + "." + std::to_string(version.fileVersion[1]) + "." +
          std::to_string(version.fileVersion[2]) + "." + std::to_string(version.fileVersion[3]);
  line += " tables=" + std::to_string(version.stringTables.size());
  return line;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fputs("usage: module_smoke.exe MODULE.dll...\n", stderr);
    return 2;
  }
  // Modules register only while the host program runs.
  velmkit::SetInitProgram(1);
  try {
    for (int i = 1; i < argc; ++i) std::printf("%s\n", CheckModule(argv[i]).c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "module_smoke: %s\n", error.what());
    return 1;
  }
  return 0;
}
