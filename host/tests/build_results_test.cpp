// Reading a build's results: the marked accuracy line, the Keras history of
// the output log, and the engine's accuracy per epoch from its tables.
#include "build_results.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "studio_fixture.h"
#include "velmtest/temp_folder.h"

namespace velmhost {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using velmtest::TempFolder;

// Only lines marked with "> " count, and the last marked one wins, so "0.1" (unmarked), then
// "0.5", then "1.0" gives "1.0". The "\r\n" ending does not hide a line. A file with no marked
// line gives an empty string.
TEST(BuildResults, TheLastMarkedAccuracyLineCounts) {
  EXPECT_EQ(TestAccuracy("Test accuracy: 0.1\n> Test accuracy: 0.5\r\nnoise\n> Test accuracy: 1.0\n"), "1.0");
  EXPECT_EQ(TestAccuracy("Test accuracy: 0.5 (unmarked)\n"), "");
}

// Each "Epoch 1/N" line starts a new fit and so a new chart. The loss and accuracy values of a fit
// come only from its per-epoch summary lines, not from stray lines that merely contain "loss:".
TEST(BuildResults, KerasHistoryOfEveryFit) {
  const std::string log =
      "Epoch 1/2\n"
      "54/54 - 2s - loss: 0.8479 - accuracy: 0.3704 - val_loss: 0.6924 - val_accuracy: 0.6667 - 2s/epoch\n"
      "Epoch 2/2\n"
      "noise - loss: printed by a script outside a fit\n"
      "54/54 - 1s - loss: 0.7003 - accuracy: 0.4259 - val_loss: 0.6932 - val_accuracy: 0.5000 - 705ms/epoch\n"
      "Epoch 1/1\n"
      "3/3 - 0s - loss: 1.5e-02 - accuracy: 1.0000\n";
  const auto charts = KerasHistory(log);
  // The "Epoch 1/1" line opens a second fit, so two charts result: "Keras training 1" and one
  // more.
  ASSERT_EQ(charts.size(), 2u);
  EXPECT_EQ(charts[0].title, "Keras training 1");
  ASSERT_EQ(charts[0].curves.size(), 4u);
  EXPECT_EQ(charts[0].curves[0].name, "loss");
  // Two values, one per epoch. The noise line between the two epochs adds no third value to loss.
  EXPECT_THAT(charts[0].curves[0].values, ElementsAre(0.8479, 0.7003));
  EXPECT_EQ(charts[0].curves[3].name, "val_accuracy");
  // The four curves keep the order of the summary line (loss, accuracy, val_loss, val_accuracy).
  // "0.5000" reads as 0.5.
  EXPECT_THAT(charts[0].curves[3].values, ElementsAre(0.6667, 0.5));
  // The exponent form "1.5e-02" parses as 0.015.
  EXPECT_THAT(charts[1].curves[0].values, ElementsAre(0.015));
  EXPECT_TRUE(KerasHistory("no fit here\n").empty());
}

TEST(BuildResults, EngineAccuracyPerEpochAgainstTheTrainingTargets) {
  TempFolder folder;
  folder.Write("training_data.csv", "in1,in2,out1,out2\n0.1,0.2,1,0\n0.3,0.4,0,1\n0.5,0.6,0,1\n");
  const auto one = folder.Write("log/qnet1.csv", "out1,out2\n0.9,0.1\n0.8,0.2\n0.7,0.3\n");
  const auto two = folder.Write("log/qnet2.csv", "out1,out2\n0.9,0.1\n0.2,0.8\n0.1,0.9\n");
  // The engine writes one table per epoch. Each epoch's accuracy is the share of training patterns
  // whose output row picks the same column as the target, taking each row's larger output as its
  // answer.
  const auto chart = EngineHistory({one, two}, folder / "training_data.csv");
  ASSERT_TRUE(chart.has_value());
  ASSERT_EQ(chart->curves.size(), 1u);
  // qnet1 answers out1 for all three rows, but only the first target is out1, giving 1/3. qnet2
  // matches all three rows, giving 1.0.
  EXPECT_THAT(chart->curves[0].values, ElementsAre(1.0 / 3.0, 1.0));

  // Tables of another training (another number of patterns) show nothing.
  const auto other = folder.Write("log/qnet3.csv", "out1,out2\n0.9,0.1\n");
  // One table has 1 row against 3 patterns, so no chart is drawn at all, not merely a shorter
  // curve. An empty list of tables gives none either.
  EXPECT_FALSE(EngineHistory({one, other}, folder / "training_data.csv").has_value());
  EXPECT_FALSE(EngineHistory({}, folder / "training_data.csv").has_value());
}

// The last "started" line in log/train_all.log opens the last build. The runner's own "==
// train_all: exit status N" line, with "stopped," for a stopped build, closes it. With no such
// closing line, the status stays empty.
TEST(BuildResults, TheLastBuildsOutcomeFromTheRunnersLogs) {
  const std::string started = "[2020-01-01 10:00:00] == train_all: train_all.sh started\n";
  const std::string later = "[2020-01-01 11:00:00] == train_all: train_all.sh started\n";
  const struct {
    std::string log;
    std::optional<int> status;
    bool stopped;
  } cases[] = {
      {started + "[2020-01-01 10:01:00] == train_all: exit status 0\n", 0, false},
      {started + "[2020-01-01 10:01:00] == train_all: stopped, exit status 143\n", 143, true},
      // A second build that never ended (the host was killed) is the last one.
      {started + "[2020-01-01 10:01:00] == train_all: exit status 0\n" + later, std::nullopt, false},
      {started + "exit status 0\n", std::nullopt, false},  // the script's own line, not the runner's
  };
  for (const auto& item : cases) {
    TempFolder project;
    project.Write("log/train_all.log", item.log);
    // A "started" line in the build's output log with a later stamp must not count as the last
    // build: only train_all.log is read.
    project.Write("log/build_output.log", "[2030-01-01 10:00:00] == x: y started\n");
    const auto last = ReadLastBuild(project.Path());
    ASSERT_TRUE(last.has_value()) << item.log;
    EXPECT_EQ(last->status, item.status) << item.log;
    EXPECT_EQ(last->stopped, item.stopped) << item.log;
    // The publish warning is empty only for a finished build with status 0 that was not stopped.
    EXPECT_EQ(PublishWarning(last).empty(), item.status == 0 && !item.stopped) << item.log;
  }
  TempFolder unbuilt;
  // A project without a runner log has no last build, and publishing then warns of exactly that.
  EXPECT_FALSE(ReadLastBuild(unbuilt.Path()).has_value());
  EXPECT_THAT(PublishWarning(std::nullopt), ::testing::HasSubstr("no recorded build"));
}

// Only per-set lines of the form "set: left out, reason: a, b" are taken, one entry per
// comma-separated picture. Neither the "> warning:" summary nor the "Epoch 1/2" line adds entries.
TEST(BuildResults, PicturesLeftOutFromTheGeneratorsSummary) {
  const auto pictures = LeftOutPictures(
      "> warning: train: 2 pictures left out, no face found: pilot/a.jpg, pilot/b b.jpg\n"
      "train: left out, no face found: pilot/a.jpg, pilot/b b.jpg\n"
      "test: left out, unreadable picture: diver/c.jpg\n"
      "Epoch 1/2: left out, x: y\n");
  ASSERT_EQ(pictures.size(), 3u);
  EXPECT_EQ(pictures[0].set + "|" + pictures[0].reason + "|" + pictures[0].picture, "train|no face found|pilot/a.jpg");
  // The split keeps a space inside a file name.
  EXPECT_EQ(pictures[1].picture, "pilot/b b.jpg");
  EXPECT_EQ(pictures[2].set + "|" + pictures[2].reason + "|" + pictures[2].picture,
            "test|unreadable picture|diver/c.jpg");
}

// Tables and reports older than the last build's start stamp are not shown as its results.
TEST(BuildResults, AnEarlierBuildsTablesAndReportsAreLeftOut) {
  TempFolder project;
  project.Write("training_data.csv", "in1,out1,out2\n0.1,1,0\n");
  const auto stale = project.Write("log/qnet1.csv", "out1,out2\n0.9,0.1\n");
  const auto staleReport = project.Write("report/Old.pdf", "%PDF");
  // Backdated by an hour, so both files predate the build started below.
  fs::last_write_time(stale, fs::last_write_time(stale) - std::chrono::hours(1));
  fs::last_write_time(staleReport, fs::last_write_time(staleReport) - std::chrono::hours(1));
  project.Write("report/New.pdf", "%PDF");
  project.Write("log/train_all.log", "[2001-01-01 00:00:00] == train_all: train_all.sh started\n");
  // The last build started now.
  char stamp[32];
  // Two seconds back, because the stamp has one-second resolution and is written in local time.
  // New.pdf, written just before, still counts as newer than the start, while the hour-old files
  // do not.
  const std::time_t now = std::time(nullptr) - 2;
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
  project.Write("log/train_all.log", std::string("[") + stamp + "] == train_all: train_all.sh started\n");
  project.Write("log/build_output.log", "> Test accuracy: 0.75\n");

  const BuildResults results = ReadBuildResults(project.Path());
  EXPECT_EQ(results.accuracy, "0.75");
  EXPECT_THAT(results.reports, ElementsAre("report/New.pdf"));
  // The only table is stale and the output has no Keras epochs, so no chart can be drawn.
  EXPECT_TRUE(results.charts.empty());
}

TEST(BuildResults, ACurveThatCannotBeDrawnIsExplained) {
  const std::string kerasEpoch = "Epoch 1/1\n3/3 - 0s - loss: 0.5 - accuracy: 0.75\n";
  struct Case {
    const char* config;
    const char* table;  // log/qnet1.csv, or none
    std::string output;
    std::vector<std::string> notes;  // beginnings of the expected notes
    std::size_t charts;              // the curves that can be drawn
  };
  // One case per note: the engine report is off in config.py, there are no tables, the tables
  // don't match, or there are no Keras epochs. The config lines end in "\r\n" and are still read.
  const Case cases[] = {
      {"with_qnet_report = False\r\n",
       nullptr,
       kerasEpoch,
       {"No engine curve: the engine writes its epoch tables (log/qnet*.csv) only when config.py has "
        "with_qnet_report = True."},
       1},
      {"with_qnet_report = True\r\n",
       nullptr,
       kerasEpoch,
       {"No engine curve: the last build wrote no epoch tables"},
       1},
      {"with_qnet_report = True\r\n",
       "out1,out2\n0.9,0.1\n0.2,0.8\n",
       kerasEpoch,
       {"No engine curve: the epoch tables (log/qnet*.csv) do not match training_data.csv"},
       1},
      {"with_qnet_report = True\r\n",
       "out1,out2\n0.9,0.1\n",
       "> Test accuracy: 1.0\n",
       {"No Keras curve: the build's output (log/build_output.log) shows no Keras epochs"},
       1},
      {"with_qnet_report = False\r\n", nullptr, "", {}, 0},  // no build yet: nothing to explain
  };
  for (const auto& c : cases) {
    TempFolder project;
    project.Write("config.py", c.config);
    // training_data.csv has one pattern. So the two-row table of case three does not match, while
    // the one-row table of case four gives the one engine chart.
    project.Write("training_data.csv", "in1,out1,out2\n0.1,1,0\n");
    if (c.table != nullptr) project.Write("log/qnet1.csv", c.table);
    if (!c.output.empty()) project.Write("log/build_output.log", c.output);
    const BuildResults results = ReadBuildResults(project.Path());
    // The number of notes must equal the number expected, so a note that should not appear fails
    // the test.
    ASSERT_EQ(results.missingCurves.size(), c.notes.size()) << c.config << c.output;
    for (std::size_t i = 0; i < c.notes.size(); ++i) {
      EXPECT_THAT(results.missingCurves[i], ::testing::StartsWith(c.notes[i])) << c.config << c.output;
    }
    EXPECT_EQ(results.charts.size(), c.charts) << c.config << c.output;
  }
}

// A wrong example keeps its file only when it is a plain relative path. "..", an absolute path, a
// "." part, backslashes and null all blank it.
TEST(BuildResults, TestResultsWithTheWrongExamplesByTheirFiles) {
  const auto results = ParseTestResults(R"({
    "classes": ["anna", "bob"], "nothing": "no face", "matrix": [[3, 1, 0], [0, 2, 1]],
    "wrong": [
      {"file": "images/test/anna/a.jpg", "class": "anna", "answer": "bob"},
      {"file": "../outside.jpg", "class": "bob", "answer": "no face"},
      {"file": "/etc/passwd", "class": "bob", "answer": "anna"},
      {"file": "images/./test/x.jpg", "class": "bob", "answer": "anna"},
      {"file": "images\\test\\x.jpg", "class": "bob", "answer": "anna"},
      {"file": null, "class": "bob", "answer": "anna"}]})");
  ASSERT_TRUE(results.has_value());
  EXPECT_THAT(results->classes, ElementsAre("anna", "bob"));
  EXPECT_EQ(results->nothing, "no face");
  EXPECT_THAT(results->matrix[1], ElementsAre(0, 2, 1));
  // All six examples stay even when their file is blanked, so they are still counted.
  ASSERT_EQ(results->wrong.size(), 6u);
  EXPECT_EQ(results->wrong[0].file + "|" + results->wrong[0].shouldBe + "|" + results->wrong[0].answer,
            "images/test/anna/a.jpg|anna|bob");
  // A file the page could not ask for safely is not named, the example still counted.
  for (std::size_t i = 1; i < results->wrong.size(); ++i) EXPECT_EQ(results->wrong[i].file, "") << i;
  // A blanked file goes out as JSON null, not as an empty string.
  EXPECT_EQ(TestResultsJson(results)["wrong"][1]["file"], nullptr);
}

// The matrix needs one row per class and one column per class, plus one more column when "nothing"
// is given. A nonempty list of string classes, counts that are non-negative integers, and wrong
// examples carrying class and answer are also required.
TEST(BuildResults, MalformedTestResultsAreNotShown) {
  const char* cases[] = {
      "not json",
      "[]",
      R"({"classes": [], "matrix": []})",
      R"({"classes": ["a", "b"], "matrix": [[1, 0]]})",                          // a row short
      R"({"classes": ["a", "b"], "matrix": [[1, 0], [0, 1, 0]]})",               // a column too many
      R"({"classes": ["a", "b"], "nothing": "x", "matrix": [[1, 0], [0, 1]]})",  // no column for it
      R"({"classes": ["a", "b"], "matrix": [[1, -1], [0, 1]]})",                 // a negative count
      R"({"classes": ["a", "b"], "matrix": [[1, 0.5], [0, 1]]})",                // not a count
      R"({"classes": ["a", 2], "matrix": [[1, 0], [0, 1]]})",
      R"({"classes": ["a", "b"], "matrix": [[1, 0], [0, 1]], "wrong": [{"file": "x"}]})",
  };
  for (const char* text : cases) EXPECT_FALSE(ParseTestResults(text).has_value()) << text;
  // Two classes without "nothing" need a 2×2 matrix of counts.
  EXPECT_TRUE(ParseTestResults(R"({"classes": ["a", "b"], "matrix": [[1, 0], [0, 1]]})").has_value());
}

TEST(BuildResults, OnlyTheLastBuildsTestResultsAreShownAndOnlyAFewOfManyWrongExamples) {
  std::string wrong;
  // kShownWrongExamples + 5 examples, each a wrong answer "b" for class "a". The matrix row [0, N]
  // records the same count.
  for (std::size_t i = 0; i < kShownWrongExamples + 5; ++i) {
    wrong += std::string(i ? "," : "") + R"({"file": "images/test/a/)" + std::to_string(i) +
             R"(.jpg", "class": "a", "answer": "b"})";
  }
  const std::string text = R"({"classes": ["a", "b"], "matrix": [[0, )" + std::to_string(kShownWrongExamples + 5) +
                           R"(], [0, 0]], "wrong": [)" + wrong + "]}";
  TempFolder project;
  const auto written = project.Write("log/test_results.json", text);
  const BuildResults results = ReadBuildResults(project.Path());
  ASSERT_TRUE(results.test.has_value());
  // Only the first kShownWrongExamples are kept, while wrongCount still reports all of them.
  EXPECT_EQ(results.test->wrong.size(), kShownWrongExamples);
  EXPECT_EQ(results.test->wrongCount, kShownWrongExamples + 5);

  // An earlier build's results do not stand for the last build.
  fs::last_write_time(written, fs::last_write_time(written) - std::chrono::hours(1));
  char stamp[32];
  const std::time_t now = std::time(nullptr) - 2;
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
  project.Write("log/train_all.log", std::string("[") + stamp + "] == train_all: train_all.sh started\n");
  EXPECT_FALSE(ReadBuildResults(project.Path()).test.has_value());
}

TEST(BuildResults, TestResultsThroughALinkOutOfTheProjectAreNotRead) {
  TempFolder outside;
  outside.Write("log/test_results.json", R"({"classes": ["a", "b"], "matrix": [[1, 0], [0, 1]]})");
  TempFolder project;
  // log/ is a directory link to a folder outside the project, so the results behind it are not
  // read.
  fs::create_directory_symlink(outside / "log", project / "log");
  EXPECT_FALSE(ReadBuildResults(project.Path()).test.has_value());
}

TEST(StudioResults, TheTestsConfusionAndWrongExamplesComeWithTheResults) {
  testing::StudioFixture fixture;
  fixture.OpenProject();
  // Through the studio's HTTP route: before test_results.json exists, "test" is JSON null.
  EXPECT_TRUE(fixture.Get("/api/project/results")["test"].is_null());
  velmtest::WriteFile(fixture.Project() / "log" / "test_results.json",
                      R"({"classes": ["a", "b"], "nothing": null, "matrix": [[1, 1], [0, 2]],
                          "wrong": [{"file": "images/test/a/x.jpg", "class": "a", "answer": "b"}]})");
  const auto test = fixture.Get("/api/project/results")["test"];
  EXPECT_EQ(test["classes"], nlohmann::json({"a", "b"}));
  EXPECT_EQ(test["matrix"], nlohmann::json({{1, 1}, {0, 2}}));
  EXPECT_EQ(test["wrong"][0]["file"], "images/test/a/x.jpg");
  // A "nothing" of null is accepted, and wrongCount equals the single wrong example.
  EXPECT_EQ(test["wrongCount"], 1);
}

}  // namespace
}  // namespace velmhost
