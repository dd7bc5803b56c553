/*
 * Answers dialogs from the console. An input dialog reads one line, and only when interactive;
 * otherwise it gets no answer. Any other dialog is a confirmation: "yes" under SetAssumeYes, "no"
 * when not interactive, else the person's reply to a y/N prompt. Messages go to the base class and
 * are also printed.
 */
#include "console_user_interface.h"

#include <istream>
#include <ostream>

namespace velmhost {

ConsoleUserInterface::ConsoleUserInterface(std::istream& in, std::ostream& out, bool interactive)
    : in_(in), out_(out), interactive_(interactive) {}

ConsoleUserInterface::~ConsoleUserInterface() = default;

std::optional<std::string> ConsoleUserInterface::Unanswered(const Dialog& dialog) {
  std::string line;
  if (dialog.kind == "input") {
    if (!interactive_) return std::nullopt;
    out_ << dialog.caption << ": " << dialog.text << ": " << std::flush;
    // End of input leaves the input dialog without an answer rather than answering it with an
    // empty line.
    if (!std::getline(in_, line)) return std::nullopt;
    return line;
  }
  if (assumeYes_) {
    out_ << dialog.text << "? yes\n";
    return "yes";
  }
  if (!interactive_) {
    out_ << dialog.text << "? no (give --yes to confirm)\n";
    return "no";
  }
  out_ << dialog.text << "? [y/N] " << std::flush;
  // End of input counts as No. Only "y", "Y" or "yes" confirm, so "YES" or " y" answer No.
  if (!std::getline(in_, line)) return "no";
  return line == "y" || line == "Y" || line == "yes" ? "yes" : "no";
}

void ConsoleUserInterface::ShowMessage(const std::string& message) {
  RequestUserInterface::ShowMessage(message);
  out_ << message << '\n';
}

}  // namespace velmhost
