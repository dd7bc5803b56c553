// The commands of `velm`, each with the options of its own command line.
// Each returns the exit status and reports faults by throwing CommandError.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "publish_target.h"

namespace velmhost {

struct Context {
  EnvironmentLookup environment;
  std::vector<std::filesystem::path> moduleFolders;
  std::string velmHome;              // where the build scripts' runtimes are
  std::filesystem::path studioPage;  // the studio's page files
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool interactive;
};

// The project a command works on: its folder and, for a descriptor that
// names no module, the kind to open it with (--kind).
struct ProjectArguments {
  std::string folder;
  std::optional<std::string> kind;
};

struct NewArguments {
  std::string kind;
  std::string folder;
};

struct ClassArguments {
  ProjectArguments project;
  std::string path;  // HOLDER/NAME
  bool yes = false;  // class rm: answer the confirmation Yes
};

struct ImportArguments {
  ProjectArguments project;
  std::vector<std::string> words;  // [HOLDER/CLASS] FILE...
};

struct ConfigArguments {
  ProjectArguments project;
  std::vector<std::string> assignments;  // KEY=VALUE
};

struct PublishArguments {
  ProjectArguments project;
  std::optional<std::string> to;
  std::optional<std::string> host;
  std::optional<int> port;
  std::optional<std::string> login;
  std::optional<std::string> urlBase;
};

struct ServeArguments {
  std::optional<std::string> folder;
  std::optional<std::string> published;
  int port = 8080;
};

struct StudioArguments {
  std::optional<std::string> folder;
  int port = 0;
  bool noOpen = false;
};

int CommandKinds(const Context& context);
int CommandNew(const Context& context, const NewArguments& arguments);
int CommandTree(const Context& context, const ProjectArguments& arguments);
int CommandClassAdd(const Context& context, const ClassArguments& arguments);
int CommandClassRemove(const Context& context, const ClassArguments& arguments);
int CommandImport(const Context& context, const ImportArguments& arguments);
int CommandConfig(const Context& context, const ConfigArguments& arguments);
int CommandBuild(const Context& context, const ProjectArguments& arguments);
int CommandPublish(const Context& context, const PublishArguments& arguments);
int CommandServe(const Context& context, const ServeArguments& arguments);
int CommandStudio(const Context& context, const StudioArguments& arguments);

}  // namespace velmhost
