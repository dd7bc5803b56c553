// velm config, velm build, velm publish: the build options and the module's
// Build and Publish All commands.
#include <unistd.h>
#include <velmkit/velmkit.h>

#include <iomanip>
#include <ostream>

#include "build_entry.h"
#include "build_options.h"
#include "commands.h"
#include "entry_runner.h"
#include "open_project.h"
#include "password_prompt.h"
#include "publish_project.h"

namespace velmhost {

namespace fs = std::filesystem;

// With no KEY=VALUE assignments, the command lists every build option read-only. Otherwise it
// opens the project for writing and applies each assignment in order.
int CommandConfig(const Context& context, const ConfigArguments& arguments) {
  if (arguments.assignments.empty()) {
    const auto session = OpenProject(context, arguments.project);
    for (const auto& option : BuildOptions(session->MainForm().Ribbon())) {
      // Each option gets one row: its key ("-" when it has none) padded to 14, its label to 30,
      // its state to 9, and then its current text.
      context.out << std::left << std::setw(14) << (option.key.empty() ? "-" : option.key) << std::setw(30)
                  << option.label << std::setw(9) << (option.edit->Enabled() ? "enabled" : "disabled")
                  << option.edit->Text() << '\n';
    }
    return 0;
  }
  // Only a run with assignments opens the project for writing. Listing keeps to the read-only open
  // above.
  const WritableProject project = OpenProjectForWriting(context, arguments.project);
  const auto options = BuildOptions(project.session->MainForm().Ribbon());
  DialogAnswers answers(context);
  for (const std::string& assignment : arguments.assignments) {
    const auto equals = assignment.find('=');
    // The split is at the first '=', so "a=b=c" sets key "a" to "b=c". Both "=x" and a bare "x"
    // are refused.
    if (equals == std::string::npos || equals == 0) throw CommandError("'" + assignment + "' is no KEY=VALUE");
    SetBuildOption(project.session->Frame(), options, assignment.substr(0, equals), assignment.substr(equals + 1));
    context.out << assignment.substr(0, equals) << " = " << assignment.substr(equals + 1) << '\n';
  }
  return 0;
}

int CommandBuild(const Context& context, const ProjectArguments& arguments) {
  const auto session = OpenProject(context, arguments);
  // The lock names this process's id. It stays held from before Build is clicked until RunEntry
  // returns, because it lives to the end of the function.
  const ProjectLock building = ProjectLock::ForBuilding(session->Frame().ProjectFolder(),
                                                        "velm build (process " + std::to_string(::getpid()) + ")");
  EntryRun run;
  {
    DialogAnswers answers(context);
    run = ClickBuild(*session);
  }
  return RunEntry(run, context.out, context.environment, context.velmHome);
}

int CommandPublish(const Context& context, const PublishArguments& arguments) {
  // Host, port and login from the command line override the project's publishing settings. The
  // port is turned into text, and the fourth field is left empty.
  const PublishOverrides commandLine{arguments.host,
                                     arguments.port ? std::optional(std::to_string(*arguments.port)) : std::nullopt,
                                     arguments.login, std::nullopt};
  const WritableProject project = OpenProjectForWriting(context, arguments.project, commandLine);
  ProjectSession& session = *project.session;
  PublishRequest request;
  // An absent --to becomes the empty string.
  request.to = arguments.to.value_or("");
  request.account = PublishingAccount(context, commandLine);
  request.urlBase = arguments.urlBase;
  // Only interactive runs get a password prompt; otherwise no askPassword callback is set.
  if (context.interactive) {
    request.askPassword = [](const PublishTarget& target, const std::string& login) {
      return AskPassword("password of " + login + " for " + DescribeTarget(target) + ": ");
    };
  }
  DialogAnswers answers(context);
  const PublishOutcome outcome =
      PublishProject(session, request, context.environment, [&](std::size_t files, const PublishTarget& target) {
        context.out << "publishing " << files << " files to " << DescribeTarget(target) << '\n';
      });
  // A save error is reported on err but leaves the exit code at 0.
  if (!outcome.saveError.empty()) context.err << "velm: " << outcome.saveError << '\n';
  return 0;
}

}  // namespace velmhost
