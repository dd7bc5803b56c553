#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "module_catalog.h"
#include "password_prompt.h"

namespace velmhost {

std::string AskPassword(const std::string& prompt) {
  // The terminal itself, so that the prompt shows even when the output goes
  // to a file, and nothing of the answer lands there.
  const int terminal = ::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
  if (terminal < 0) throw CommandError("no terminal to ask for the publishing password; set VELM_PUBLISH_PASSWORD");
  termios saved{};
  const bool canHide = ::tcgetattr(terminal, &saved) == 0;
  if (canHide) {
    termios hidden = saved;
    hidden.c_lflag &= static_cast<tcflag_t>(~ECHO);
    hidden.c_lflag |= ECHONL;
    ::tcsetattr(terminal, TCSAFLUSH, &hidden);
  }
  if (::write(terminal, prompt.data(), prompt.size()) < 0) {
    ::close(terminal);
    throw CommandError("cannot ask for the publishing password at the terminal");
  }
  std::string answer;
  char c = 0;
  while (::read(terminal, &c, 1) == 1 && c != '\n') answer += c;
  if (canHide) ::tcsetattr(terminal, TCSAFLUSH, &saved);
  ::close(terminal);
  if (!answer.empty() && answer.back() == '\r') answer.pop_back();
  return answer;
}

}  // namespace velmhost
