// Answers a module's dialogs from answers given beforehand (with a web page's
// request, or on a command line), and hands the files chosen beforehand to
// its open dialog: what every front shares.
#pragma once

#include <velmkit/host.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace velmhost {

// Answers are taken in the order the module asks. The first dialog that finds
// no answer left is cancelled and recorded as pending, so that the front can
// ask the person with the module's own texts and send the request again with
// one answer more: a cancelled dialog is a path on which the modules change
// nothing. A front that can ask at once (a console) answers it in
// Unanswered instead.
class RequestUserInterface : public velmkit::UserInterface {
 public:
  // An input query's answer is its text; a confirmation's is "yes" or "no".
  explicit RequestUserInterface(std::vector<std::string> answers = {});
  ~RequestUserInterface() override;

  void QueueAnswer(const std::string& answer) { answers_.push_back(answer); }

  struct Dialog {
    std::string kind;     // "input" or "confirm"
    std::string caption;  // input: the dialog's caption
    std::string text;     // input: the prompt; confirm: the question
  };
  const std::optional<Dialog>& Pending() const { return pending_; }
  // What the module showed with ShowMessage or a message dialog without Yes.
  const std::vector<std::string>& Messages() const { return messages_; }

  // The files that the next open dialog returns. A file that the dialog's
  // chosen filter does not show is held back, as a person could not pick it
  // without changing the filter.
  void SetFiles(std::vector<std::string> files);

  struct OpenDialogShown {
    std::string folder;                 // the dialog's initial folder
    std::vector<std::string> patterns;  // of the chosen filter; empty: every file
    std::vector<std::string> chosen;
    std::vector<bool> existedBefore;  // per chosen file: its name was in the folder already
    std::vector<std::string> heldBack;
  };
  const std::optional<OpenDialogShown>& LastOpenDialog() const { return lastOpen_; }

  bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
  int MessageDlg(const std::string& message, velmkit::TMsgDlgType type, velmkit::TMsgDlgButtons buttons,
                 int helpContext) override;
  void ShowMessage(const std::string& message) override;
  bool ExecuteOpenDialog(const velmkit::TOpenDialog& dialog, std::vector<std::string>& files) override;

 protected:
  // A dialog that found no answer left: its answer, or nothing to cancel it.
  // This one records it as pending.
  virtual std::optional<std::string> Unanswered(const Dialog& dialog);

 private:
  std::optional<std::string> Answer(const Dialog& dialog);

  std::deque<std::string> answers_;
  std::optional<Dialog> pending_;
  std::vector<std::string> messages_;
  std::vector<std::string> files_;
  std::optional<OpenDialogShown> lastOpen_;
};

// Makes `ui` the user interface of the modules while it lives, and puts the
// one before back afterwards.
class ScopedUserInterface {
 public:
  explicit ScopedUserInterface(velmkit::UserInterface& ui);
  ~ScopedUserInterface();
  ScopedUserInterface(const ScopedUserInterface&) = delete;
  ScopedUserInterface& operator=(const ScopedUserInterface&) = delete;

 private:
  velmkit::UserInterface* previous_;
};

}  // namespace velmhost
