// What the project commands share: opening a project with the publishing
// settings of the command line and environment, and showing its tree.
#pragma once

#include <memory>
#include <ostream>

#include "commands.h"
#include "console_user_interface.h"
#include "project_lock.h"
#include "project_session.h"

namespace velmhost {

// The publishing account: the command line's values over the environment's.
PublishSettings PublishingAccount(const Context& context, const PublishOverrides& commandLine);

// Opens the project with the account of the environment, or of `commandLine`.
std::unique_ptr<ProjectSession> OpenProject(const Context& context, const ProjectArguments& project,
                                            const PublishOverrides& commandLine = {});

// A project opened to be changed: the write lock is taken before pwa.pwa is
// read and held until the command ends, so that no other session's change
// comes between reading and saving.
struct WritableProject {
  ProjectLock lock;  // declared first: released after the session is gone
  std::unique_ptr<ProjectSession> session;
};
WritableProject OpenProjectForWriting(const Context& context, const ProjectArguments& project,
                                      const PublishOverrides& commandLine = {});

// Installs a console user interface for the lifetime of this object.
class DialogAnswers {
 public:
  explicit DialogAnswers(const Context& context);
  ConsoleUserInterface& ui() { return ui_; }

 private:
  ConsoleUserInterface ui_;
  ScopedUserInterface installed_;
};

// One line per tree node, indented by depth: caption, item class, the file
// or folder relative to the project, and "(missing)" when it does not exist.
void PrintTree(const ProjectSession& session, std::ostream& out);

}  // namespace velmhost
