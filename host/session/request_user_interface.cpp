/*
 * Queued answers are taken front first by InputQuery, and by MessageDlg when it offers Yes. Once
 * they run out, Unanswered decides; the base version cancels and keeps only the first such dialog
 * as pending. Messages collect in order, and ExecuteOpenDialog hands out the files from SetFiles
 * once, filtered by the dialog's patterns, and records what it showed.
 */
#include "request_user_interface.h"

#include <filesystem>

#include "dialog_filter.h"

namespace velmhost {

RequestUserInterface::RequestUserInterface(std::vector<std::string> answers)
    : answers_(answers.begin(), answers.end()) {}

RequestUserInterface::~RequestUserInterface() = default;

void RequestUserInterface::SetFiles(std::vector<std::string> files) { files_ = std::move(files); }

std::optional<std::string> RequestUserInterface::Answer(const Dialog& dialog) {
  if (answers_.empty()) return Unanswered(dialog);
  std::string answer = answers_.front();
  answers_.pop_front();
  return answer;
}

std::optional<std::string> RequestUserInterface::Unanswered(const Dialog& dialog) {
  // Only the first is kept, so later dialogs reached after a cancel do not replace the one the
  // front must ask about.
  if (!pending_) pending_ = dialog;
  return std::nullopt;
}

bool RequestUserInterface::InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  const auto answer = Answer({"input", caption, prompt});
  if (!answer) return false;
  value = *answer;
  return true;
}

int RequestUserInterface::MessageDlg(const std::string& message, velmkit::TMsgDlgType, velmkit::TMsgDlgButtons buttons,
                                     int) {
  // Without a Yes button the dialog only informs, so it takes nothing from the queue and is logged
  // as a message answered with mrOk.
  if (buttons.count(velmkit::TMsgDlgBtn::mbYes) == 0) {
    ShowMessage(message);
    return velmkit::mrOk;
  }
  const auto answer = Answer({"confirm", "", message});
  if (!answer) return velmkit::mrCancel;
  // Any answer other than exactly "yes", such as "Yes" or "y", counts as No.
  return *answer == "yes" ? velmkit::mrYes : velmkit::mrNo;
}

void RequestUserInterface::ShowMessage(const std::string& message) { messages_.push_back(message); }

bool RequestUserInterface::ExecuteOpenDialog(const velmkit::TOpenDialog& dialog, std::vector<std::string>& files) {
  OpenDialogShown shown;
  shown.folder = dialog.InitialDir();
  shown.patterns = ShownPatterns(dialog);
  for (const auto& file : files_) {
    const std::filesystem::path name = std::filesystem::path(file).filename();
    if (!MatchesPatterns(name.string(), shown.patterns)) {
      shown.heldBack.push_back(file);
      continue;
    }
    std::error_code error;
    shown.chosen.push_back(file);
    shown.existedBefore.push_back(std::filesystem::exists(std::filesystem::path(shown.folder) / name, error));
  }
  // Files are cleared whether chosen or held back, so a second open dialog returns none and
  // reports false.
  files_.clear();
  files = shown.chosen;
  lastOpen_ = shown;
  return !files.empty();
}

ScopedUserInterface::ScopedUserInterface(velmkit::UserInterface& ui) : previous_(&velmkit::CurrentUserInterface()) {
  velmkit::SetUserInterface(&ui);
}

ScopedUserInterface::~ScopedUserInterface() { velmkit::SetUserInterface(previous_); }

}  // namespace velmhost
