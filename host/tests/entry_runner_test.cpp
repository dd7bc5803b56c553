/*
 * These tests cover RunEntry, which takes a .bat entry, runs its POSIX twin (.sh) in the project
 * folder and returns the exit status. The runner stamps every output line, stdout and stderr
 * alike, with the time and strips "\r". It writes the same text to the console and appends it to
 * log/train_all.log, ending with an "== name: exit status N" line. The fixture writes both scripts
 * before each run and passes a fake environment holding only PATH and VELM_HOME.
 */
#include "entry_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <sstream>

#include "fake_environment.h"
#include "velmtest/temp_folder.h"

namespace velmhost {
namespace {

namespace fs = std::filesystem;
using testing::FakeEnvironment;
using velmtest::ReadFile;
using velmtest::TempFolder;

class EntryRunner : public ::testing::Test {
 protected:
  TempFolder project;
  TempFolder home;
  std::ostringstream console;

  // The .bat is written too, since RunEntry is given the .bat path and finds the .sh beside it.
  int Run(const std::string& script) {
    project.Write("train_all.bat", "@echo off\r\npython train.py\r\n");
    project.Write("train_all.sh", script);
    const auto environment = FakeEnvironment({{"PATH", "/usr/bin:/bin"}, {"VELM_HOME", home.Path().string()}});
    return RunEntry({"train_all", project.Path() / "train_all.bat", project.Path()}, console, environment, "/nowhere");
  }
};

TEST_F(EntryRunner, RunsTheTwinScriptInTheProjectAndReturnsItsStatus) {
  const int status =
      Run("echo step one\nprintf 'windows line\\r\\n'\necho to stderr >&2\npwd\nprintf 'no newline'\nexit 3\n");

  EXPECT_EQ(status, 3);
  const std::string out = console.str();
  // canonical, because pwd prints the resolved folder, which can differ from the temp path when
  // that path goes through a link.
  const std::string folder = fs::canonical(project.Path()).string();
  for (const std::string line :
       {"step one", "windows line", "to stderr", folder.c_str(), "no newline", "== train_all: exit status 3"}) {
    EXPECT_TRUE(std::regex_search(
        out, std::regex("\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\] " +
                        std::regex_replace(line, std::regex(R"([.^$|()\[\]{}*+?\\/])"), R"(\$&)") + "\n")))
        << "missing stamped line '" << line << "' in:\n"
        << out;
  }
  EXPECT_THAT(out, ::testing::Not(::testing::HasSubstr("\r")));
  // For short lines the log holds exactly what the console got.
  EXPECT_EQ(ReadFile(project.Path() / "log" / "train_all.log"), out);
}

TEST_F(EntryRunner, AVeryLongLineIsCutForTheConsoleAndKeptWholeInTheLog) {
  // 48 MiB on one line: looking at the whole line again for each piece read
  // took minutes, and the console got all of it.
  const std::size_t length = 48u << 20;
  const auto started = std::chrono::steady_clock::now();
  // Writes 48 MiB of "x" with no newline before the echo, then a short line after it.
  EXPECT_EQ(Run("head -c " + std::to_string(length) + " /dev/zero | tr '\\0' x\necho\necho after\n"), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));

  const std::string out = console.str();
  // The console gets the long line cut, with a marker, to well under 1 MiB, and the lines that
  // follow are still stamped.
  EXPECT_LT(out.size(), 1u << 20);
  EXPECT_THAT(out, ::testing::HasSubstr("xxx [... cut: the whole line is in the log]\n"));
  EXPECT_THAT(out, ::testing::HasSubstr("] after\n"));
  const std::string log = ReadFile(project.Path() / "log" / "train_all.log");
  const auto first = log.find('x');
  ASSERT_NE(first, std::string::npos);
  // The log keeps the run of "x" whole: exactly `length` characters, then the newline.
  EXPECT_EQ(log.find_first_not_of('x', first) - first, length);
  EXPECT_EQ(log[first + length], '\n');
  EXPECT_THAT(log, ::testing::HasSubstr("] after\n"));
}

// A second run appends, so both exit lines remain in order.
TEST_F(EntryRunner, AppendsToTheLogAcrossRuns) {
  EXPECT_EQ(Run("echo first\n"), 0);
  EXPECT_EQ(Run("echo second\nexit 1\n"), 1);
  const std::string log = ReadFile(project.Path() / "log" / "train_all.log");
  EXPECT_LT(log.find("first"), log.find("second"));
  EXPECT_THAT(log, ::testing::HasSubstr("exit status 0"));
  EXPECT_THAT(log, ::testing::HasSubstr("exit status 1"));
}

// With home/.venv/bin/python present, VELM_PYTHON points at it and NODE_PATH at home/node_modules.
TEST_F(EntryRunner, GivesTheScriptTheRuntimeVariables) {
  fs::create_directories(home.Path() / ".venv" / "bin");
  home.Write(".venv/bin/python", "");
  Run("echo \"python=$VELM_PYTHON\"\necho \"node_path=$NODE_PATH\"\necho \"home=$VELM_HOME\"\n");
  const std::string out = console.str();
  EXPECT_THAT(out, ::testing::HasSubstr("python=" + (home.Path() / ".venv/bin/python").string() + "\n"));
  EXPECT_THAT(out, ::testing::HasSubstr("node_path=" + (home.Path() / "node_modules").string() + "\n"));
  EXPECT_THAT(out, ::testing::HasSubstr("home=" + home.Path().string() + "\n"));
}

// Bash arrays work, so the "#!/bin/bash" line is followed rather than a plainer shell.
TEST_F(EntryRunner, HonoursTheScriptsInterpreterLine) {
  EXPECT_EQ(Run("#!/bin/bash\nwords=(a b c)\necho \"count=${#words[@]}\"\n"), 0);
  EXPECT_THAT(console.str(), ::testing::HasSubstr("count=3\n"));
}

// kill -9 is signal 9, so the status is 128 + 9 = 137.
TEST_F(EntryRunner, ReportsASignalAs128PlusItsNumber) { EXPECT_EQ(Run("kill -9 $$\n"), 137); }

// train_qnet has no .sh twin, so RunEntry throws RunnerError.
TEST_F(EntryRunner, RefusesAMissingTwinOrALinkedLog) {
  project.Write("train_qnet.bat", "python train_qnet.py\r\n");
  const auto environment = FakeEnvironment({});
  EXPECT_THROW(RunEntry({"train_qnet", project.Path() / "train_qnet.bat", project.Path()}, console, environment, "/x"),
               RunnerError);

  TempFolder elsewhere;
  fs::create_symlink(elsewhere.Path(), project.Path() / "log");
  try {
    Run("echo hi\n");
    FAIL() << "log written through a link";
  } catch (const RunnerError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("log"));
  }
  // When log/ is a link, the run is refused before anything is written through it.
  EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
}

// The .bat suffix matches in any case, and a path that is not a .bat comes back unchanged.
TEST(PosixTwin, MapsBatchFilesToShellScripts) {
  EXPECT_EQ(PosixTwin("/p/train_all.bat"), "/p/train_all.sh");
  EXPECT_EQ(PosixTwin("/p/train_keras_with_qnet.BAT"), "/p/train_keras_with_qnet.sh");
  EXPECT_EQ(PosixTwin("/p/run.sh"), "/p/run.sh");
}

}  // namespace
}  // namespace velmhost
