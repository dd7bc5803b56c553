/*
 * Finds velm's install folders from the running program's own path, resolved through
 * /proc/self/exe.
 */
#include "install_layout.h"

namespace velmhost {

namespace fs = std::filesystem;

InstallLayout LayoutAround(const fs::path& program) {
  // For example, /usr/local/bin/velm gives the prefix /usr/local.
  const fs::path prefix = (program.parent_path() / "..").lexically_normal();
  return {prefix / "lib" / "velm" / "modules", prefix / "lib" / "velm" / "runtime",
          prefix / "share" / "velm" / "studio"};
}

fs::path RunningProgram() {
  std::error_code error;
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : program;
}

}  // namespace velmhost
