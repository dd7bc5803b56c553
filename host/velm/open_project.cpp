/*
 * Opens a project folder as a ProjectSession and prints its item tree. The publishing settings
 * start empty, then the environment and the command line's overrides are laid over them.
 * OpenProjectForWriting first checks the folder, then takes the write lock, and only then opens
 * the session, so the descriptor is read while the lock is held. PrintTree walks the tree depth
 * first, one line per node.
 */
#include "open_project.h"

#include <velmkit/velmkit.h>

namespace velmhost {

namespace fs = std::filesystem;

// ApplyPublishOverrides reports a bad value, such as a port that is not a number, as
// std::invalid_argument. It is rethrown as CommandError, the fault type the commands throw.
PublishSettings PublishingAccount(const Context& context, const PublishOverrides& commandLine) {
  try {
    return ApplyPublishOverrides({}, commandLine, context.environment);
  } catch (const std::invalid_argument& error) {
    throw CommandError(error.what());
  }
}

namespace {

// Makes the path absolute against the working folder, then folds "." and ".." without touching the
// disk; "p/../p/." becomes "<cwd>/p". Symbolic links are not resolved.
fs::path FolderOf(const ProjectArguments& project) { return fs::absolute(project.folder).lexically_normal(); }

}  // namespace

std::unique_ptr<ProjectSession> OpenProject(const Context& context, const ProjectArguments& project,
                                            const PublishOverrides& commandLine) {
  return std::make_unique<ProjectSession>(FolderOf(project), context.moduleFolders, project.kind,
                                          PublishingAccount(context, commandLine), "");
}

WritableProject OpenProjectForWriting(const Context& context, const ProjectArguments& project,
                                      const PublishOverrides& commandLine) {
  const fs::path folder = FolderOf(project);
  RequireProjectFolder(folder);  // before a lock file is left in a folder that is no project
  // The lock is taken before OpenProject below, so no other writer can change pwa.pwa between this
  // read and the command's save.
  ProjectLock lock = ProjectLock::ForWriting(folder);
  return {std::move(lock), OpenProject(context, project, commandLine)};
}

DialogAnswers::DialogAnswers(const Context& context)
    : ui_(context.in, context.out, context.interactive), installed_(ui_) {}

namespace {

// Indents two spaces per level, so a node at depth 2 starts with 4 spaces. Only container items
// get a class and location, and TPubFrame items never get a location. A location that
// lexically_relative cannot express, for example one on another root, comes out empty and is
// printed as is. The error_code overload of exists makes an unreadable path print "(missing)"
// instead of throwing.
void PrintNode(const velmkit::TVelmTreeNode& node, const fs::path& project, int depth, std::ostream& out) {
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << node.Caption();
  if (const auto* item = dynamic_cast<const velmkit::TVelmContainer*>(node.GetObj())) {
    out << " [" << item->ClassName() << "]";
    const std::string location = ItemLocation(*item);
    if (!location.empty() && dynamic_cast<const velmkit::TPubFrame*>(item) == nullptr) {
      const fs::path relative = fs::path(location).lexically_relative(project);
      out << " " << (relative.empty() ? location : relative.generic_string());
      std::error_code error;
      if (!fs::exists(location, error)) out << " (missing)";
    }
  }
  out << '\n';
  for (int i = 0; i < node.Count(); ++i) PrintNode(*node.Child(i), project, depth + 1, out);
}

}  // namespace

void PrintTree(const ProjectSession& session, std::ostream& out) {
  // Locations are printed relative to this folder; each top node starts at depth 0.
  const fs::path project = session.Frame().ProjectFolder();
  for (int i = 0; i < session.Tree().TopCount(); ++i) PrintNode(*session.Tree().Top(i), project, 0, out);
}

}  // namespace velmhost
