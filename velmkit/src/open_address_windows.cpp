// Opening an address on Windows: the shell's "Open" verb.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "host_hooks.h"
#include "velmcommon/wide_text.h"
#include "velmkit/strings.h"

namespace velmkit::hooks {

void OpenWithDesktop(const std::string& address) {
  // The shell runs a program it is handed as readily as it opens a page:
  // only web and file addresses go to it.
  const bool web = SameText(address.substr(0, 7), "http://") || SameText(address.substr(0, 8), "https://") ||
                   SameText(address.substr(0, 8), "file:///");
  const auto wide = velmcommon::WideFromUtf8(address);
  if (!web || !wide) return;
  ShellExecuteW(nullptr, L"Open", wide->c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace velmkit::hooks
