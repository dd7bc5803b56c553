// What a finished build leaves to look at: the test accuracy, the training
// curves and the PDF reports, read from the files the build wrote.
#pragma once

#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace velmhost {

struct Curve {
  std::string name;            // "accuracy", "val_loss", ...
  std::vector<double> values;  // one per epoch
};

struct Chart {
  std::string title;
  std::vector<Curve> curves;
};

// The test's outcome per example, as the training scripts write it to
// log/test_results.json (utils/eval_utils.py): the confusion of the classes
// and the examples named wrongly, which are the first place to look when a
// model is poor (a picture filed under the wrong class, say).
struct WrongExample {
  std::string file;  // project-relative with '/', empty when the build named no file of the project
  std::string shouldBe;
  std::string answer;
};
struct TestResults {
  std::vector<std::string> classes;
  std::optional<std::string> nothing;          // the answer's name when the app finds nothing, a last column
  std::vector<std::vector<long long>> matrix;  // a row per example class, a column per answer
  std::vector<WrongExample> wrong;             // at most kShownWrongExamples of them
  std::size_t wrongCount = 0;                  // all of them
};
constexpr std::size_t kShownWrongExamples = 200;
// Nothing when the text is no such result (a square matrix over the classes,
// one more column with `nothing`, counts that are not negative).
std::optional<TestResults> ParseTestResults(const std::string& text);
// As the studio's page reads them; null without results.
nlohmann::json TestResultsJson(const std::optional<TestResults>& results);

struct BuildResults {
  std::optional<std::time_t> builtAt;  // start of the last build, from its log
  std::string accuracy;                // the build's "Test accuracy" line, or empty
  std::optional<TestResults> test;     // the last build's, when it wrote them
  std::vector<Chart> charts;
  std::vector<std::string> reports;        // report/*.pdf written by the last build, project-relative
  std::vector<std::string> missingCurves;  // why a training has no curve, for the person
};

// How the project's last build went, from the host's build logs
// (log/<entry>.log).
struct LastBuild {
  std::time_t startedAt = 0;
  std::optional<int> status;  // unset while it runs, or when it never ended (killed with the host)
  bool stopped = false;
};
std::optional<LastBuild> ReadLastBuild(const std::filesystem::path& project);

// What a person should know before publishing: that the app to be
// published does not come from a successful last build. Empty when it does.
std::string PublishWarning(const std::optional<LastBuild>& last);

// A picture that the last build left out of training, from the summary the
// dataset generators write to the output log ("train: left out, no face
// found: pilot/a.jpg, pilot/b.jpg").
struct LeftOutPicture {
  std::string set;      // the holder: "train", "test"
  std::string reason;   // "no face found"
  std::string picture;  // "class/file"
};
std::vector<LeftOutPicture> LeftOutPictures(const std::string& buildOutput);
// The same from the project's log/build_output.log; nothing without one.
std::vector<LeftOutPicture> ReadLeftOutPictures(const std::filesystem::path& project);

// The marked line that the training scripts print for the user
// ("> Test accuracy: 1.0") in the build's output log.
std::string TestAccuracy(const std::string& buildOutput);

// The Keras history of every fit in the output log, from the epoch lines
// that Keras prints ("54/54 - 2s - loss: 0.85 - accuracy: 0.37 - ...");
// each "Epoch 1/" starts another fit.
std::vector<Chart> KerasHistory(const std::string& buildOutput);

// The engine's accuracy per epoch: the epoch tables (one row of outputs per
// training pattern) against the target columns of the training table, a
// pattern counting as right when its highest output is at its target's
// class. Nothing when there are no tables or their rows do not match.
std::optional<Chart> EngineHistory(const std::vector<std::filesystem::path>& epochTables,
                                   const std::filesystem::path& trainingTable);

// Everything above for a project folder. Files older than the last build's
// start (an earlier build's tables and reports) are left out. After a build,
// a curve that cannot be drawn is named with the reason (the engine writes
// its epoch tables only when config.py has with_qnet_report = True).
BuildResults ReadBuildResults(const std::filesystem::path& project);

}  // namespace velmhost
