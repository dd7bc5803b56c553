#include "install_layout.h"

namespace velmhost {

namespace fs = std::filesystem;

InstallLayout LayoutAround(const fs::path& program) {
  const fs::path library = (program.parent_path() / ".." / "lib" / "velm").lexically_normal();
  return {library / "modules", library / "runtime"};
}

fs::path RunningProgram() {
  std::error_code error;
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : program;
}

}  // namespace velmhost
