// velm kinds, velm new, velm tree.
#include <velmkit/velmkit.h>

#include <ostream>

#include "commands.h"
#include "open_project.h"
#include "project_creation.h"

namespace velmhost {

namespace fs = std::filesystem;

// Any listing problems go to err first. Then each module library found is printed as kind, file,
// component name and product name, separated by tabs.
int CommandKinds(const Context& context) {
  const ModuleListing listing = ListModules(context.moduleFolders);
  for (const auto& problem : listing.problems) context.err << "velm: " << problem << '\n';
  if (listing.modules.empty()) {
    std::string searched;
    // The searched folders are joined with ':', e.g. "/a" and "/b" give "/a:/b".
    for (const auto& folder : context.moduleFolders) searched += (searched.empty() ? "" : ":") + folder.string();
    throw CommandError("no module libraries in " + searched + " (set VELM_MODULE_PATH)");
  }
  for (const auto& module : listing.modules) {
    context.out << module.kind << '\t' << module.file.string() << '\t' << module.componentName << '\t'
                << module.productName << '\n';
  }
  return 0;
}

// Looks up the module for the given kind and creates the project in the absolute, normalized form
// of the folder. It then prints the new project's tree.
int CommandNew(const Context& context, const NewArguments& arguments) {
  const ModuleInfo module = FindModule(context.moduleFolders, arguments.kind);
  const fs::path folder = fs::absolute(arguments.folder).lexically_normal();
  const CreatedProject created = CreateProject(module, folder, context.moduleFolders, PublishingAccount(context, {}));
  // A notice from creation goes to err without failing the command.
  if (!created.standInNotice.empty()) context.err << "velm: " << created.standInNotice << '\n';
  context.out << "created " << module.kind << " project in " << folder.string() << '\n';
  PrintTree(*created.session, context.out);
  return 0;
}

// Opens the project read-only and prints its item tree.
int CommandTree(const Context& context, const ProjectArguments& arguments) {
  const auto session = OpenProject(context, arguments);
  PrintTree(*session, context.out);
  return 0;
}

}  // namespace velmhost
