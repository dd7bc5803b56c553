// Where velm's own files are, found from the program itself, so that an
// installation works wherever it is put and wherever the sources went:
//   <prefix>/bin/velm
//   <prefix>/lib/velm/modules/   the module libraries
//   <prefix>/lib/velm/runtime/   the build scripts' runtime: .venv, node_modules
//   <prefix>/share/velm/studio/  the studio's page
// The build tree has the same layout, with links to the modules it builds and
// to the checkout's environment, and the page staged by the build.
#pragma once

#include <filesystem>

namespace velmhost {

struct InstallLayout {
  std::filesystem::path modules;
  std::filesystem::path runtime;
  std::filesystem::path studioPage;
};

// The layout around the program file `program` (<prefix>/bin/velm).
InstallLayout LayoutAround(const std::filesystem::path& program);

// The running program's own file, links resolved; empty when it cannot be told.
std::filesystem::path RunningProgram();

}  // namespace velmhost
