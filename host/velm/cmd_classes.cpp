// velm class add|rm and velm import: the module's class commands, driven
// through its ribbon as a person would click them.
#include <velmkit/velmkit.h>

#include <ostream>
#include <set>

#include "commands.h"
#include "open_project.h"

namespace velmhost {

namespace fs = std::filesystem;

namespace {

int CountChildrenNamed(const velmkit::TVelmContainer& parent, const std::string& name) {
  int count = 0;
  for (int i = 0; i < parent.Count(); ++i) {
    const auto* child = dynamic_cast<const velmkit::TVelmContainer*>(parent.At(i));
    if (child != nullptr && child->Name() == name) ++count;
  }
  return count;
}

}  // namespace

int CommandClassAdd(const Context& context, const ClassArguments& arguments) {
  const auto session = OpenProject(context, arguments.project);
  const std::string& path = arguments.path;
  const auto slash = path.rfind('/');
  if (slash == std::string::npos || slash + 1 == path.size()) {
    throw CommandError("'" + path + "' names no class: give HOLDER/NAME, e.g. train/cats");
  }
  const std::string name = path.substr(slash + 1);
  velmkit::TVelmContainer& holder = session->FindItem(path.substr(0, slash));

  DialogAnswers answers(context);
  answers.ui().QueueInput(name);
  session->Select(holder);
  const int before = CountChildrenNamed(holder, name);
  session->Click("Create &Class");
  if (CountChildrenNamed(holder, name) == before) {
    throw CommandError("the module created no class '" + name + "' under '" + holder.Name() + "'");
  }
  context.out << "created class " << path << '\n';
  return 0;
}

int CommandClassRemove(const Context& context, const ClassArguments& arguments) {
  const auto session = OpenProject(context, arguments.project);
  velmkit::TVelmContainer& item = session->FindItem(arguments.path);
  velmkit::TVelmContainer* parent = item.GetParent();

  DialogAnswers answers(context);
  answers.ui().SetAssumeYes(arguments.yes);
  session->Select(item);
  session->Click("&Remove Class");
  if (parent != nullptr && parent->IndexOf(&item) >= 0) {
    context.out << "class " << arguments.path << " kept\n";
    return 1;
  }
  context.out << "removed class " << arguments.path << " (its folder is in the trash)\n";
  return 0;
}

int CommandImport(const Context& context, const ImportArguments& arguments) {
  const auto session = OpenProject(context, arguments.project);
  // Modules with class folders import into the selected class; the text-data
  // modules (no Create Class) into their fixed data folder.
  const bool classModule = session->RibbonItem("Create &Class") != nullptr;
  std::size_t firstFile = 0;
  if (classModule) {
    if (arguments.words.size() < 2) throw CommandError("this project imports into a class: give HOLDER/CLASS FILE...");
    session->Select(session->FindItem(arguments.words[0]));
    firstFile = 1;
  }
  std::vector<std::string> files;
  for (std::size_t i = firstFile; i < arguments.words.size(); ++i) {
    const fs::path file = fs::absolute(arguments.words[i]).lexically_normal();
    if (!fs::is_regular_file(file)) throw CommandError(arguments.words[i] + ": no such file");
    files.push_back(file.string());
  }

  DialogAnswers answers(context);
  answers.ui().QueueFiles(files);
  session->Click("&Open Class");
  const auto& shown = answers.ui().LastOpenDialog();
  if (!shown) throw CommandError("the module opened no file dialog (is the destination folder missing?)");
  int copied = 0;
  std::set<fs::path> landed;
  for (std::size_t i = 0; i < shown->files.size(); ++i) {
    const fs::path name = fs::path(shown->files[i]).filename();
    std::error_code error;
    const bool present = fs::exists(fs::path(shown->folder) / name, error);
    const char* why = nullptr;
    if (shown->existedBefore[i]) {
      why = "already there";
    } else if (!present) {
      why = "not copied";
    } else if (!landed.insert(name).second) {
      why = "an earlier file has the same name";
    }
    if (why == nullptr) {
      ++copied;
    } else {
      context.out << "skipped " << shown->files[i] << " (" << why << ")\n";
    }
  }
  context.out << "imported " << copied << " of " << shown->files.size() << " files into " << shown->folder << '\n';
  return copied == static_cast<int>(shown->files.size()) ? 0 : 1;
}

}  // namespace velmhost
