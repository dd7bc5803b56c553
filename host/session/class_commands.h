// The module's class commands as a person uses them: select an item, click
// Create, Remove or Open Class, answer the dialog; and what came of it. Each
// makes `ui` the user interface while it clicks: the module's messages and
// any dialog it left unanswered are there afterwards.
#pragma once

#include <velmkit/velmkit.h>

#include <cstdint>
#include <string>
#include <vector>

#include "project_session.h"
#include "request_user_interface.h"

namespace velmhost {

// Whether the module keeps one folder per class (it offers Create Class);
// the text-data modules import into a fixed data folder instead.
bool HasClassFolders(const ProjectSession& session);

// Selects `holder` (a train or test item), clicks Create Class and answers
// its question with `name`. Returns the new class item. Throws CommandError
// when the module made no class of that name; the module's reason, when it
// gave one (it refuses names that are no plain folder name), is among the
// messages of `ui`.
velmkit::TVelmContainer& CreateClass(ProjectSession& session, RequestUserInterface& ui, velmkit::TVelmContainer& holder,
                                     const std::string& name);

// Selects the class and clicks Remove Class; `ui` answers the module's
// confirmation. True when the module removed it.
bool RemoveClass(ProjectSession& session, RequestUserInterface& ui, velmkit::TVelmContainer& item);

// Gives the class `item` (of the module, under train or test) the name
// `name`, its folder too, and saves the project. The module's rules for class
// names hold, as Create Class applies them: a name no folder can have, or one
// that another class of the same holder has (letter case aside), is refused.
// A change of letter case alone is a rename. Throws CommandError saying why;
// nothing is changed then.
void RenameClass(ProjectSession& session, velmkit::TVelmContainer& item, const std::string& name);

// The folders of the module's classes, every holder's, as ItemLocation gives
// them; empty for the text-data modules.
std::vector<std::string> ClassFolders(const ProjectSession& session);

// The largest example file a class takes, from any front.
constexpr std::uintmax_t kMaxExampleBytes = 64u << 20;

struct ImportedFile {
  std::string file;
  std::string problem;  // empty when the file landed in the folder
};

struct ImportReport {
  std::string folder;
  std::vector<ImportedFile> files;
  int imported = 0;
};

// Clicks Open Class with `target` selected (nullptr for the text-data
// modules, which import into their data folder) and chooses `files` in the
// module's dialog; the module copies them, never over a file that is there.
// Files that the dialog's filter does not show are held back. Temporary
// files that an interrupted import left in the folder are removed. Throws
// CommandError when `target` is no class (a holder such as train, whose
// folder the build does not read) or the module opened no dialog.
ImportReport ImportFiles(ProjectSession& session, RequestUserInterface& ui, velmkit::TVelmContainer* target,
                         const std::vector<std::string>& files);

// The patterns of the module's open dialog as it opens (e.g. "*.jpg");
// empty when the form has no open dialog or its filter shows every file.
std::vector<std::string> ImportPatterns(const ProjectSession& session);

}  // namespace velmhost
