// Answers the module's dialogs from the command line: the answers given as
// arguments first, then, on a terminal, by asking the person; otherwise the
// dialog is cancelled. The module's messages are printed as they come.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "request_user_interface.h"

namespace velmhost {

class ConsoleUserInterface : public RequestUserInterface {
 public:
  ConsoleUserInterface(std::istream& in, std::ostream& out, bool interactive);
  ~ConsoleUserInterface() override;

  // Confirmations are answered Yes without asking.
  void SetAssumeYes(bool yes) { assumeYes_ = yes; }

  void ShowMessage(const std::string& message) override;

 protected:
  std::optional<std::string> Unanswered(const Dialog& dialog) override;

 private:
  std::istream& in_;
  std::ostream& out_;
  bool interactive_;
  bool assumeYes_ = false;
};

}  // namespace velmhost
