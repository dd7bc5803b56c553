// velm class add|rm and velm import: the module's class commands, driven
// through its ribbon as a person would click them.
#include <signal.h>
#include <velmkit/files.h>

#include <array>
#include <ostream>

#include "class_commands.h"
#include "commands.h"
#include "open_project.h"

namespace velmhost {

namespace fs = std::filesystem;

namespace {

void CancelCopies(int) { velmkit::CancelFileCopies(); }

// While it lives, Ctrl-C and the other stop signals stop an import: the copy
// under way is removed and no further file is copied. Ending the program at
// once would leave the part copied in the class folder.
class StopEndsCopies {
 public:
  StopEndsCopies() {
    struct sigaction cancel {};
    cancel.sa_handler = CancelCopies;
    sigemptyset(&cancel.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &cancel, &previous_[i]);
  }
  ~StopEndsCopies() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &previous_[i], nullptr);
  }
  StopEndsCopies(const StopEndsCopies&) = delete;
  StopEndsCopies& operator=(const StopEndsCopies&) = delete;

 private:
  static constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};
  std::array<struct sigaction, 3> previous_{};
};

}  // namespace

int CommandClassAdd(const Context& context, const ClassArguments& arguments) {
  const WritableProject project = OpenProjectForWriting(context, arguments.project);
  ProjectSession* const session = project.session.get();
  const std::string& path = arguments.path;
  const auto slash = path.rfind('/');
  if (slash == std::string::npos || slash + 1 == path.size()) {
    throw CommandError("'" + path + "' names no class: give HOLDER/NAME, e.g. train/cats");
  }
  velmkit::TVelmContainer& holder = session->FindItem(path.substr(0, slash));
  DialogAnswers answers(context);
  CreateClass(*session, answers.ui(), holder, path.substr(slash + 1));
  context.out << "created class " << path << '\n';
  return 0;
}

int CommandClassRemove(const Context& context, const ClassArguments& arguments) {
  const WritableProject project = OpenProjectForWriting(context, arguments.project);
  ProjectSession* const session = project.session.get();
  velmkit::TVelmContainer& item = session->FindItem(arguments.path);
  DialogAnswers answers(context);
  answers.ui().SetAssumeYes(arguments.yes);
  if (!RemoveClass(*session, answers.ui(), item)) {
    context.out << "class " << arguments.path << " kept\n";
    return 1;
  }
  context.out << "removed class " << arguments.path << " (its folder is in the trash)\n";
  return 0;
}

int CommandImport(const Context& context, const ImportArguments& arguments) {
  const WritableProject project = OpenProjectForWriting(context, arguments.project);
  ProjectSession* const session = project.session.get();
  // Modules with class folders import into the selected class; the text-data
  // modules (no Create Class) into their fixed data folder.
  velmkit::TVelmContainer* target = nullptr;
  std::size_t firstFile = 0;
  if (HasClassFolders(*session)) {
    if (arguments.words.size() < 2) throw CommandError("this project imports into a class: give HOLDER/CLASS FILE...");
    target = &session->FindItem(arguments.words[0]);
    firstFile = 1;
  }
  std::vector<std::string> files;
  for (std::size_t i = firstFile; i < arguments.words.size(); ++i) {
    const fs::path file = fs::absolute(arguments.words[i]).lexically_normal();
    std::error_code error;
    if (!fs::is_regular_file(file, error)) throw CommandError(arguments.words[i] + ": no such file");
    if (fs::file_size(file, error) > kMaxExampleBytes) {
      throw CommandError(arguments.words[i] + ": larger than " + std::to_string(kMaxExampleBytes >> 20) +
                         " MiB, the limit of one example file");
    }
    files.push_back(file.string());
  }

  DialogAnswers answers(context);
  ImportReport report;
  {
    const StopEndsCopies stopping;
    report = ImportFiles(*session, answers.ui(), target, files);
  }
  for (const auto& file : report.files) {
    if (!file.problem.empty()) context.out << "skipped " << file.file << " (" << file.problem << ")\n";
  }
  context.out << "imported " << report.imported << " of " << report.files.size() << " files into " << report.folder
              << '\n';
  if (velmkit::FileCopiesCancelled()) {
    context.err << "velm: import interrupted; the file being copied was removed and later ones were left out\n";
    return 130;
  }
  return report.imported == static_cast<int>(report.files.size()) ? 0 : 1;
}

}  // namespace velmhost
