// velm as a person runs it, against the module libraries of this build.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>

#include <chrono>
#include <functional>
#include <regex>
#include <thread>

#include "fixture_project.h"
#include "ftp_server.h"
#include "raw_http.h"
#include "velmtest/run_command.h"
#include "velmtest/temp_folder.h"

namespace velmhost {
namespace {

namespace fs = std::filesystem;
using testing::FtpServer;
using testing::WriteFixtureProject;
using velmtest::Outcome;
using velmtest::Quote;
using velmtest::ReadFile;
using velmtest::RunCommand;
using velmtest::TempFolder;

// Lists the stem of every .so file in VELM_MODULES_DIR, sorted for comparison with velm kinds. The
// error_code overload turns a missing folder into an empty list, which makes callers skip instead
// of throwing.
std::vector<std::string> BuiltModules() {
  std::vector<std::string> kinds;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(VELM_MODULES_DIR, error)) {
    if (entry.path().extension() == ".so") kinds.push_back(entry.path().stem().string());
  }
  std::sort(kinds.begin(), kinds.end());
  return kinds;
}

// True when <kind>.so exists in the build's module folder; only existence is checked, not whether
// the library loads.
bool HasModule(const std::string& kind) { return fs::exists(fs::path(VELM_MODULES_DIR) / (kind + ".so")); }

class Velm : public ::testing::Test {
 protected:
  TempFolder work;

  // Runs velm with its own module path, data folder and home, so that
  // nothing of the person running the tests is read or changed.
  Outcome Run(const std::string& arguments, const std::string& environment = "") const {
    // env -u drops any publishing account and URL base the caller has set, and the fixed
    // assignments follow. The caller's environment string comes after them, so a test can add or
    // override variables. Input comes from /dev/null, so any prompt meets end of input instead of
    // a terminal.
    return RunCommand(
        "env -u VELM_PUBLISH_HOST -u VELM_PUBLISH_PORT -u VELM_PUBLISH_LOGIN -u VELM_PUBLISH_PASSWORD "
        "-u VELM_PUBLIC_URL_BASE VELM_MODULE_PATH=" +
        Quote(std::string(VELM_MODULES_DIR)) + " XDG_DATA_HOME=" + Quote(work.Path() / "data") +
        " HOME=" + Quote(work.Path()) + " " + environment + " " + Quote(std::string(VELM_PROGRAM)) + " " + arguments +
        " </dev/null");
  }

  // The project folder most tests use: work/demo.
  fs::path Project() const { return work.Path() / "demo"; }
  std::string ProjectArgument() const { return Quote(Project()); }
};

TEST_F(Velm, KindsListsEveryModuleWithItsNames) {
  const auto kinds = BuiltModules();
  if (kinds.empty()) GTEST_SKIP() << "no module libraries in this build";
  const Outcome outcome = Run("kinds");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  std::vector<std::string> listed;
  std::istringstream lines(outcome.output);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> fields;
    std::istringstream parts(line);
    std::string field;
    while (std::getline(parts, field, '\t')) fields.push_back(field);
    // Each line must split on tabs into exactly four fields. The kind comes first, and the third
    // and fourth fields hold names that may not be empty.
    ASSERT_EQ(fields.size(), 4u) << line;
    EXPECT_FALSE(fields[2].empty()) << "no component name: " << line;
    EXPECT_FALSE(fields[3].empty()) << "no product name: " << line;
    listed.push_back(fields[0]);
  }
  // The listed kinds must equal the sorted .so stems, in the same order, with none missing or
  // extra.
  EXPECT_EQ(listed, kinds);
}

TEST_F(Velm, NewUnpacksEachModulesTemplateAndShowsItsTree) {
  const auto kinds = BuiltModules();
  if (kinds.empty()) GTEST_SKIP() << "no module libraries in this build";
  for (const auto& kind : kinds) {
    const fs::path folder = work.Path() / ("project-" + kind);
    // Each kind gets its own folder, project-<kind>, under work.
    const Outcome created = Run("new " + kind + " " + Quote(folder));
    ASSERT_EQ(created.status, 0) << kind << ":\n" << created.output;
    EXPECT_THAT(created.output, ::testing::Not(::testing::HasSubstr("not complete yet"))) << kind;
    // The descriptor names the module with a .dll suffix, although the library on disk ends in
    // .so.
    EXPECT_THAT(ReadFile(folder / "pwa.pwa"), ::testing::HasSubstr("<PluginModule>" + kind + ".dll</PluginModule>"))
        << kind;

    const Outcome tree = Run("tree " + Quote(folder));
    ASSERT_EQ(tree.status, 0) << kind << ":\n" << tree.output;
    // tree prints the folder name with its frame type first, and it lists the config item with its
    // file.
    EXPECT_THAT(tree.output, ::testing::StartsWith("project-" + kind + " [TPubFrame]\n")) << kind;
    EXPECT_THAT(tree.output, ::testing::HasSubstr("config [TLocContainer] config.py\n")) << kind;

    // Running new again on the now filled folder must fail with status 1.
    const Outcome again = Run("new " + kind + " " + Quote(folder));
    EXPECT_EQ(again.status, 1) << kind;
    EXPECT_THAT(again.output, ::testing::HasSubstr("exists and is not an empty folder")) << kind;
  }
}

TEST_F(Velm, ReportsWhatItCannotWorkWith) {
  work.Write("plain/readme.txt", "no project here");
  WriteFixtureProject(work, "broken-module", "broken.dll");
  WriteFixtureProject(work, "ghost-module", "ghost.dll");
  // A file with a .so name but no library inside, so loading it fails.
  work.Write("modules/broken.so", "this is no shared library");
  // A damaged or hostile descriptor: 200,000 nested lists.
  std::string deep = "<TPwaFrame>\r\n<PluginModule>visagor.dll</PluginModule>\r\n";
  for (int i = 0; i < 200000; ++i) deep += "<list>";
  for (int i = 0; i < 200000; ++i) deep += "</list>";
  work.Write("deep/pwa.pwa", deep + "\r\n</TPwaFrame>\r\n");
  // This module path holds only broken.so, which is why the ghost case lists broken as the one
  // known module.
  const std::string ownModules = "VELM_MODULE_PATH=" + Quote(work.Path() / "modules");
  // Every command runs while the array is built, before any check is made.
  const std::pair<Outcome, std::string> cases[] = {
      {Run("tree " + Quote(work.Path() / "plain")), "not a project folder (no pwa.pwa)"},
      {Run("new nosuchkind " + Quote(work.Path() / "x")), "unknown kind 'nosuchkind'"},
      {Run("tree " + Quote(work.Path() / "broken-module"), ownModules), "cannot load module library: "},
      {Run("tree " + Quote(work.Path() / "ghost-module"), ownModules),
       "no module library ghost.so for 'ghost.dll' (known: broken)"},
      {Run("frobnicate"), "velm: unknown command 'frobnicate' (see velm --help)"},
      {Run("tree " + Quote(work.Path() / "deep")),
       (work.Path() / "deep/pwa.pwa:3: elements nested more than 100 levels deep").string()},
  };
  for (const auto& [outcome, message] : cases) {
    EXPECT_NE(outcome.status, 0) << message;
    EXPECT_THAT(outcome.output, ::testing::HasSubstr(message));
  }
  // The refused new for an unknown kind must not have created its target folder.
  EXPECT_FALSE(fs::exists(work.Path() / "x"));
}

TEST_F(Velm, NewSaysPlainlyWhenTheKindsTemplateIsAStandIn) {
  const std::string standIn = "VELM_MODULE_PATH=" + Quote(std::string(VELM_STAND_IN_MODULES_DIR));
  const Outcome outcome = Run("new visagor " + Quote(work.Path() / "faces"), standIn);
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_THAT(outcome.output, ::testing::HasSubstr("velm: the visagor template is not complete yet; " +
                                                   (work.Path() / "faces").string() +
                                                   " holds a small stand-in project (see STAND-IN.txt)"));
  EXPECT_THAT(ReadFile(work.Path() / "faces/STAND-IN.txt"), ::testing::HasSubstr("not complete yet"));
}

TEST_F(Velm, EachCommandTakesItsOwnOptionsAndChecksTheirValues) {
  const std::string folder = Quote(work.Path());
  // Every case is a usage error with exit status 2, and each message begins with the subcommand's
  // name.
  const std::pair<std::string, std::string> refused[] = {
      {"publish " + folder + " --port", "velm publish: --port: 1 required"},
      {"publish " + folder + " --port 70000", "velm publish: --port: Value 70000 not in range 1 to 65535"},
      {"publish " + folder + " --port 1e300", "velm publish: --port: Value 1e300 not in range"},
      {"serve " + folder + " --port -1", "velm serve: --port: Value -1 not in range 0 to 65535"},
      {"studio " + folder + " --port 70000", "velm studio: --port: Value 70000 not in range 0 to 65535"},
      {"serve " + folder + " --to elsewhere", "velm serve: The following arguments were not expected"},
      {"tree " + folder + " --yes", "velm tree: The following argument was not expected: --yes"},
      {"class add " + folder, "velm class add: HOLDER/NAME is required (see velm class add --help)"},
      {"kinds extra", "velm kinds: The following argument was not expected: extra"},
      {"publish " + folder + " --password hunter2",
       "velm publish: --password: not taken from the command line, where other users could read it"},
  };
  for (const auto& [arguments, message] : refused) {
    const Outcome outcome = Run(arguments);
    EXPECT_EQ(outcome.status, 2) << arguments << "\n" << outcome.output;
    EXPECT_THAT(outcome.output, ::testing::HasSubstr(message)) << arguments;
    EXPECT_THAT(outcome.output, ::testing::Not(::testing::HasSubstr("hunter2")));
  }

  // Each subcommand has its own help with exit status 0. serve's help mentions --port but not
  // --login, which publish takes.
  const Outcome publishHelp = Run("publish --help");
  EXPECT_EQ(publishHelp.status, 0);
  EXPECT_THAT(publishHelp.output, ::testing::HasSubstr("Usage: velm publish [OPTIONS] DIR"));
  EXPECT_THAT(publishHelp.output, ::testing::HasSubstr("set VELM_PUBLISH_PASSWORD, or type it when velm asks"));
  const Outcome studioHelp = Run("studio --help");
  EXPECT_EQ(studioHelp.status, 0);
  EXPECT_THAT(studioHelp.output, ::testing::HasSubstr("Usage: velm studio [OPTIONS] [DIR]"));
  EXPECT_THAT(studioHelp.output, ::testing::HasSubstr("--no-open"));
  const Outcome serveHelp = Run("serve --help");
  EXPECT_EQ(serveHelp.status, 0);
  EXPECT_THAT(serveHelp.output, ::testing::HasSubstr("--port"));
  EXPECT_THAT(serveHelp.output, ::testing::Not(::testing::HasSubstr("--login")));
}

class VelmFaceProject : public Velm {
 protected:
  // GTEST_SKIP in SetUp skips the test body when visagor.so is absent. Otherwise the fixture
  // project is written to work/demo before each test.
  void SetUp() override {
    if (!HasModule("visagor")) GTEST_SKIP() << "the face module is not part of this build";
    WriteFixtureProject(work, "demo");
  }
};

// One build run: the script text, the exit status velm must return, and a line expected both on
// screen and in the log.
struct BuildCase {
  const char* script;
  int status;
  const char* output;
};

TEST_F(VelmFaceProject, BuildRunsTheEntryScriptAndReturnsItsStatus) {
  // Each output line appears after a closing bracket, which the expected text includes. The first
  // case shows that the script runs inside the project folder. The second shows that exit 4
  // becomes velm's status, and the third that VELM_HOME from Run's environment reaches the script.
  const BuildCase cases[] = {
      {"echo building in \"$(basename \"$PWD\")\"\n", 0, "] building in demo\n"},
      {"echo half way\nexit 4\n", 4, "] half way\n"},
      {"echo \"home=$VELM_HOME\"\n", 0, "] home=/velm-home\n"},
  };
  for (const auto& c : cases) {
    work.Write("demo/train_all.sh", c.script);
    const Outcome outcome = Run("build " + ProjectArgument(), "VELM_HOME=/velm-home");
    EXPECT_EQ(outcome.status, c.status) << outcome.output;
    EXPECT_THAT(outcome.output, ::testing::HasSubstr(c.output));
    // The same line is kept in log/train_all.log under the project.
    EXPECT_THAT(ReadFile(Project() / "log" / "train_all.log"), ::testing::HasSubstr(c.output));
  }
  fs::remove(Project() / "train_all.sh");
  // Without train_all.sh the build fails with status 1 and names the missing script for the entry
  // train_all.
  const Outcome missing = Run("build " + ProjectArgument());
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.output, ::testing::HasSubstr("train_all.sh: no script for entry 'train_all'"));
}

TEST_F(VelmFaceProject, BuildScriptsNeverSeeThePublishingAccount) {
  // The script prints its whole environment, so any publishing variable passed through to it would
  // show.
  work.Write("demo/train_all.sh", "env\n");
  const Outcome outcome = Run("build " + ProjectArgument(),
                              "VELM_PUBLISH_LOGIN=ann VELM_PUBLISH_PASSWORD=hunter2 VELM_PUBLISH_HOST=ftp.example");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_THAT(outcome.output, ::testing::HasSubstr("] VELM_HOME="));
  const std::string log = ReadFile(Project() / "log" / "train_all.log");
  // Neither the screen nor the log may show the password, or even the name of the login variable.
  for (const std::string& shown : {outcome.output, log}) {
    EXPECT_THAT(shown, ::testing::Not(::testing::HasSubstr("hunter2")));
    EXPECT_THAT(shown, ::testing::Not(::testing::HasSubstr("VELM_PUBLISH_LOGIN")));
  }
}

TEST_F(VelmFaceProject, ClassesAreCreatedFilledAndRemovedThroughTheModule) {
  const Outcome added = Run("class add " + ProjectArgument() + " train/cats");
  ASSERT_EQ(added.status, 0) << added.output;
  // Adding train/cats creates the folder under images and records the class name in pwa.pwa.
  EXPECT_TRUE(fs::is_directory(Project() / "images/train/cats"));
  EXPECT_THAT(ReadFile(Project() / "pwa.pwa"), ::testing::HasSubstr("<Name>cats</Name>"));

  work.Write("pictures/a.jpg", "cat a");
  work.Write("pictures/b.jpg", "cat b");
  // b.jpg already exists in the class with other content, so the import must skip it and keep that
  // content.
  work.Write("demo/images/train/cats/b.jpg", "kept");
  const Outcome imported = Run("import " + ProjectArgument() + " train/cats " + Quote(work.Path() / "pictures/a.jpg") +
                               " " + Quote(work.Path() / "pictures/b.jpg"));
  // One skipped file makes the whole import return 1, while the other file is still copied.
  EXPECT_EQ(imported.status, 1) << "one file was skipped";
  EXPECT_THAT(imported.output, ::testing::HasSubstr("(already there)"));
  EXPECT_THAT(imported.output, ::testing::HasSubstr("imported 1 of 2 files"));
  EXPECT_EQ(ReadFile(Project() / "images/train/cats/a.jpg"), "cat a");
  EXPECT_EQ(ReadFile(Project() / "images/train/cats/b.jpg"), "kept");

  // Without --yes the question is answered from /dev/null, which counts as no, so the status is 1
  // and the folder stays.
  const Outcome declined = Run("class rm " + ProjectArgument() + " train/cats");
  EXPECT_EQ(declined.status, 1);
  EXPECT_THAT(declined.output, ::testing::HasSubstr("Remove selected class cats? no"));
  EXPECT_TRUE(fs::is_directory(Project() / "images/train/cats"));

  const Outcome removed = Run("class rm " + ProjectArgument() + " train/cats --yes");
  ASSERT_EQ(removed.status, 0) << removed.output;
  EXPECT_FALSE(fs::exists(Project() / "images/train/cats"));
  // Removal goes through the trash under XDG_DATA_HOME, which Run sets to work/data, so the
  // picture can still be read from there.
  EXPECT_EQ(ReadFile(work.Path() / "data/Trash/files/cats/a.jpg"), "cat a");
  EXPECT_THAT(ReadFile(Project() / "pwa.pwa"), ::testing::Not(::testing::HasSubstr("<Name>cats</Name>")));
}

TEST_F(VelmFaceProject, ImportTakesWhatTheStudioTakes) {
  const fs::path dogs = Project() / "images/train/dogs";
  work.Write("new/dog.jpg", "dog");
  work.Write("new/notes.txt", "not a picture");
  // What a copy that never ended left.
  work.Write("demo/images/train/dogs/.old.jpg.tmp-AbCdEf123456", "part of a picture");
  const Outcome filtered = Run("import " + ProjectArgument() + " train/dogs " + Quote(work.Path() / "new/dog.jpg") +
                               " " + Quote(work.Path() / "new/notes.txt"));
  EXPECT_EQ(filtered.status, 1);
  // Only *.jpg files are taken here. notes.txt is skipped with that reason, which gives status 1
  // and 1 of 2 files.
  EXPECT_THAT(filtered.output, ::testing::HasSubstr("notes.txt (the module takes *.jpg files)"));
  EXPECT_THAT(filtered.output, ::testing::HasSubstr("imported 1 of 2 files"));
  EXPECT_EQ(ReadFile(dogs / "dog.jpg"), "dog");
  EXPECT_FALSE(fs::exists(dogs / "notes.txt"));
  // The import also clears that leftover temporary file from the class folder.
  EXPECT_FALSE(fs::exists(dogs / ".old.jpg.tmp-AbCdEf123456"));

  // train holds classes but is not one itself, so nothing may land directly in it.
  const Outcome holder = Run("import " + ProjectArgument() + " train " + Quote(work.Path() / "new/dog.jpg"));
  EXPECT_EQ(holder.status, 1);
  EXPECT_THAT(holder.output, ::testing::HasSubstr("'train' is no class: import into one of its classes"));
  EXPECT_FALSE(fs::exists(Project() / "images/train/dog.jpg"));

  const fs::path huge = work.Write("new/huge.jpg", "");
  // 64u << 20 is 67,108,864 bytes, so the file is one byte over the 64 MiB limit. resize_file
  // reaches that size without the test writing the content.
  fs::resize_file(huge, (64u << 20) + 1);
  const Outcome large = Run("import " + ProjectArgument() + " train/dogs " + Quote(huge));
  EXPECT_EQ(large.status, 1);
  EXPECT_THAT(large.output, ::testing::HasSubstr("huge.jpg: larger than 64 MiB, the limit of one example file"));
  EXPECT_FALSE(fs::exists(dogs / "huge.jpg"));
  // The same limit is stated in the import help.
  EXPECT_THAT(Run("import --help").output, ::testing::HasSubstr("Each FILE may be up to 64 MiB"));
}

TEST_F(VelmFaceProject, AnInterruptedImportLeavesNoPartOfAFile) {
  const fs::path dogs = Project() / "images/train/dogs";
  std::string picture;
  // Appends counters and commas until the string reaches 60u << 20 = 62,914,560 bytes. That is
  // under the 64 MiB limit but large enough that the copy takes noticeable time.
  for (int i = 0; picture.size() < (60u << 20); ++i) picture += std::to_string(i) + ',';
  const fs::path source = work.Write("new/big.jpg", picture);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child sets the module path and home, sends its output to /dev/null and becomes velm
  // import. Exit code 127 reports a failed exec.
  if (child == 0) {
    ::setenv("VELM_MODULE_PATH", VELM_MODULES_DIR, 1);
    ::setenv("HOME", work.Path().c_str(), 1);
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    ::execl(VELM_PROGRAM, "velm", "import", Project().c_str(), "train/dogs", source.c_str(), nullptr);
    ::_exit(127);
  }
  // Interrupted as soon as the copy shows.
  bool seen = false;
  int status = 0;
  // Up to 20,000 rounds, each followed by a 200 microsecond sleep. Each round looks for a name
  // starting with .big.jpg.tmp-, the temporary file of the copy in progress; rfind at position 0
  // serves as a prefix test.
  for (int i = 0; i < 20000 && !seen; ++i) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dogs, error)) {
      seen = seen || entry.path().filename().string().rfind(".big.jpg.tmp-", 0) == 0;
    }
    // If velm ends before the copy is seen, waitpid reaps it here and the loop stops.
    if (!seen && ::waitpid(child, &status, WNOHANG) == child) break;
    if (!seen) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  // SIGINT is sent only once the temporary file exists, and then the parent waits for the exit.
  if (seen) {
    ::kill(child, SIGINT);
    ::waitpid(child, &status, 0);
  }
  // A copy that finished too fast skips the test rather than failing it.
  if (!seen) GTEST_SKIP() << "the copy ended before it could be interrupted";
  // 130 is 128 plus SIGINT's number 2, the usual exit status after an interrupt.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 130) << status;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dogs)) names.push_back(entry.path().filename().string());
  // No temporary file may be left. If big.jpg exists at all, it must have the whole size, never a
  // part.
  for (const auto& name : names) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name << " was left";
  if (fs::exists(dogs / "big.jpg")) {
    EXPECT_EQ(fs::file_size(dogs / "big.jpg"), picture.size()) << "a part";
  }
}

TEST_F(VelmFaceProject, ClassCommandsRefuseWhatTheModuleRefuses) {
  // The descriptor text before the cases, compared afterwards to show that none of them changed
  // it.
  const std::string before = ReadFile(Project() / "pwa.pwa");
  const std::pair<std::string, const char*> cases[] = {
      {"class add " + ProjectArgument() + " train/..", "created no class '..'"},
      {"class add " + ProjectArgument() + " nowhere/cats", "no item 'nowhere' in the project"},
      {"class add " + ProjectArgument() + " config/cats", "not available for the selected item"},
      {"class add " + ProjectArgument() + " train/dogs", "a class of that name is already in train"},
      {"class add " + ProjectArgument() + " train/caf\xE9", "a class name must be text in UTF-8"},
      {"class rm " + ProjectArgument() + " train --yes", "class train kept"},
      {"import " + ProjectArgument() + " train/dogs " + Quote(work.Path() / "missing.png"),
       "missing.png: no such file"},
  };
  for (const auto& [arguments, message] : cases) {
    const Outcome outcome = Run(arguments);
    EXPECT_NE(outcome.status, 0) << arguments;
    EXPECT_THAT(outcome.output, ::testing::HasSubstr(message)) << arguments;
  }
  EXPECT_EQ(ReadFile(Project() / "pwa.pwa"), before);
  // The refused removal of the holder train left its folder in place.
  EXPECT_TRUE(fs::is_directory(Project() / "images/train"));
}

TEST_F(VelmFaceProject, ConfigShowsTheOptionsAndSetsOnlyEpochCounts) {
  const Outcome shown = Run("config " + ProjectArgument());
  ASSERT_EQ(shown.status, 0) << shown.output;
  // The regex accepts any run of spaces between columns, so column widths may change without
  // breaking the test.
  EXPECT_TRUE(std::regex_search(shown.output, std::regex("keras_epochs +Train epoch Keras/Q-Net: +enabled +60\n")))
      << shown.output;
  EXPECT_TRUE(std::regex_search(shown.output, std::regex("Train path: +disabled +images_cropped/train\n")))
      << shown.output;

  const Outcome set = Run("config " + ProjectArgument() + " keras_epochs=80 qnet_epochs=450");
  ASSERT_EQ(set.status, 0) << set.output;
  const std::string config = ReadFile(Project() / "config.py");
  // Values are written with CRLF line ends.
  EXPECT_THAT(config, ::testing::HasSubstr("keras_epochs = 80\r\n"));
  EXPECT_THAT(config, ::testing::HasSubstr("qnet_epochs = 450\r\n"));

  // The refused inputs are a key that is not a name, a value carrying more code, zero epochs, and
  // an option that is not an epoch count. Each exits 1, and config.py must stay exactly as the
  // accepted change left it.
  for (const char* refused : {"13=5", "keras_epochs=1;import os", "keras_epochs=0", "batch=3"}) {
    const Outcome outcome = Run("config " + ProjectArgument() + " " + Quote(std::string(refused)));
    EXPECT_EQ(outcome.status, 1) << refused;
  }
  EXPECT_EQ(ReadFile(Project() / "config.py"), config);
}

TEST_F(VelmFaceProject, ConfigReportsAnOptionItCouldNotStore) {
  const fs::path config = Project() / "config.py";
  const std::string kept = ReadFile(config);
  work.Write("demo/shared-config.py", kept);
  // Each case damages config.py in one way and pairs it with the reason velm must give.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { fs::remove(config); }, config.string() + ": No such file or directory"},
      {[&] { fs::create_directory(config); }, config.string() + ": a folder, not a file"},
      {[&] { fs::create_symlink(Project() / "shared-config.py", config); },
       config.string() + ": a symbolic link, which is not written through"},
  };
  for (const auto& [damage, reason] : cases) {
    // remove_all clears what the previous case left: a directory with its contents, or the link
    // itself but never the file it points to.
    fs::remove_all(config);
    damage();
    const Outcome outcome = Run("config " + ProjectArgument() + " qnet_epochs=6");
    EXPECT_EQ(outcome.status, 1) << outcome.output;
    EXPECT_THAT(outcome.output, ::testing::HasSubstr("velm: 'qnet_epochs' not stored: " + reason));
    EXPECT_THAT(outcome.output, ::testing::Not(::testing::HasSubstr("qnet_epochs = 6")));
  }
  // Writing through the link would have changed shared-config.py, which must still hold the
  // original text.
  EXPECT_EQ(ReadFile(Project() / "shared-config.py"), kept);
}

TEST_F(VelmFaceProject, PublishToAFolderRecordsTheAddressOnce) {
  // With no --to, the site goes to velm/published/<project> under XDG_DATA_HOME. The announced
  // address is the URL base plus the project name and a slash.
  const Outcome first = Run("publish " + ProjectArgument() + " --url-base http://apps.example/");
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_THAT(first.output, ::testing::HasSubstr("Publish http://apps.example/demo/ Success!"));
  const fs::path site = work.Path() / "data/velm/published/demo";
  EXPECT_EQ(ReadFile(site / "index.html"), "<html>fixture</html>");
  EXPECT_EQ(ReadFile(site / "manifest.json"), "{\"name\":\"fixture\"}");
  EXPECT_TRUE(fs::is_regular_file(site / "styles.css")) << "the empty style sheet";
  // config.py stays local, while the empty styles.css is still published.
  EXPECT_FALSE(fs::exists(site / "config.py")) << "a local file was published";
  EXPECT_THAT(ReadFile(Project() / "pwa.pwa"),
              ::testing::HasSubstr("<PublicUrl>http://apps.example/demo/</PublicUrl>"));

  const Outcome second = Run("publish " + ProjectArgument() + " --to " + Quote(work.Path() / "other") +
                             " --url-base http://elsewhere.example/");
  ASSERT_EQ(second.status, 0) << second.output;
  // Named where it went; the recorded address stays.
  EXPECT_THAT(second.output, ::testing::HasSubstr("Publish file://" + (work.Path() / "other").string() + "/ Success!"));
  EXPECT_THAT(ReadFile(Project() / "pwa.pwa"),
              ::testing::HasSubstr("<PublicUrl>http://apps.example/demo/</PublicUrl>"));
  EXPECT_EQ(ReadFile(work.Path() / "other/index.html"), "<html>fixture</html>");
}

TEST_F(VelmFaceProject, PublishToFtpWithTheAccountFromTheEnvironment) {
  TempFolder serverRoot;
  FtpServer server(serverRoot.Path(), "ann", "right-password");
  ASSERT_GT(server.port(), 0) << "python3-pyftpdlib missing?";
  // target.substr(6) strips the six characters " --to " and leaves the bare ftp URL for the
  // message checks.
  const std::string target = " --to ftp://127.0.0.1:" + std::to_string(server.port()) + "/www/demo";

  const Outcome refused =
      Run("publish " + ProjectArgument() + target, "VELM_PUBLISH_LOGIN=ann VELM_PUBLISH_PASSWORD=wrong-password");
  // Wrong password: status 1, Error! in the line, and the server's 530 reply shown, but not the
  // password.
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.output, ::testing::HasSubstr("Publish " + target.substr(6) + "/ Error!"));
  EXPECT_THAT(refused.output, ::testing::HasSubstr("Access denied: 530"));
  EXPECT_THAT(refused.output, ::testing::Not(::testing::HasSubstr("wrong-password")));

  const Outcome published =
      Run("publish " + ProjectArgument() + target, "VELM_PUBLISH_LOGIN=ann VELM_PUBLISH_PASSWORD=right-password");
  ASSERT_EQ(published.status, 0) << published.output;
  EXPECT_THAT(published.output, ::testing::HasSubstr("Publish " + target.substr(6) + "/ Success!"));
  // An FTP publish records no address in pwa.pwa.
  EXPECT_THAT(ReadFile(Project() / "pwa.pwa"), ::testing::Not(::testing::HasSubstr("ftp://"))) << "none recorded";

  // No password and no terminal to ask at: said so, nothing tried.
  const Outcome unasked = Run("publish " + ProjectArgument() + target, "VELM_PUBLISH_LOGIN=ann");
  EXPECT_EQ(unasked.status, 1);
  EXPECT_THAT(unasked.output, ::testing::HasSubstr("velm: no password for the login 'ann' at ftp://127.0.0.1:"));
  EXPECT_THAT(unasked.output, ::testing::Not(::testing::HasSubstr("Error!")));
  // The files checked here are those left by the successful publish above.
  EXPECT_EQ(ReadFile(serverRoot.Path() / "www/demo/index.html"), "<html>fixture</html>");
  EXPECT_EQ(ReadFile(serverRoot.Path() / "www/demo/manifest.json"), "{\"name\":\"fixture\"}");
  EXPECT_TRUE(fs::is_regular_file(serverRoot.Path() / "www/demo/styles.css")) << "the empty style sheet";
}

TEST_F(VelmFaceProject, PublishAsksForThePasswordAtATerminalWithoutShowingIt) {
  TempFolder serverRoot;
  FtpServer server(serverRoot.Path(), "ann", "right-password");
  ASSERT_GT(server.port(), 0) << "python3-pyftpdlib missing?";
  const std::string target = "ftp://127.0.0.1:" + std::to_string(server.port()) + "/www/demo";
  int terminal = -1;
  // forkpty gives the child a new pseudo-terminal as its controlling terminal and hands the parent
  // the master side in terminal.
  const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  ASSERT_GE(child, 0);
  // The child clears VELM_PUBLISH_PASSWORD so that velm has to ask, and it passes the login on the
  // command line.
  if (child == 0) {
    ::unsetenv("VELM_PUBLISH_PASSWORD");
    ::setenv("VELM_MODULE_PATH", VELM_MODULES_DIR, 1);
    ::setenv("XDG_DATA_HOME", (work.Path() / "data").c_str(), 1);
    ::execl(VELM_PROGRAM, "velm", "publish", Project().c_str(), "--to", target.c_str(), "--login", "ann", nullptr);
    ::_exit(127);
  }
  // Everything the terminal shows, until the program has asked or has ended.
  std::string shown;
  // Appends terminal output to shown until wanted appears, no output arrives within 20 seconds, or
  // read returns zero or fails once the child's side is gone.
  const auto readUntil = [&](const std::string& wanted) {
    char buffer[256];
    while (shown.find(wanted) == std::string::npos) {
      pollfd ready{terminal, POLLIN, 0};
      if (::poll(&ready, 1, 20000) <= 0) return;
      const ssize_t got = ::read(terminal, buffer, sizeof buffer);
      if (got <= 0) return;
      shown.append(buffer, static_cast<std::size_t>(got));
    }
  };
  // The prompt ends with the target, a trailing slash, a colon and a space.
  readUntil("password of ann for " + target + "/: ");
  ASSERT_THAT(shown, ::testing::HasSubstr("password of ann")) << shown;
  // Fifteen bytes: the 14 characters of the password and the newline that ends the answer.
  ASSERT_EQ(::write(terminal, "right-password\n", 15), 15);
  readUntil("Success!");
  readUntil("\n<end>");  // the rest, up to the end of the program's output
  ::close(terminal);
  int status = 0;
  ::waitpid(child, &status, 0);
  // The child must have exited with status 0.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << shown;
  EXPECT_THAT(shown, ::testing::HasSubstr("Publish " + target + "/ Success!"));
  // A terminal echoes what is typed unless the program turns echo off, so the password must appear
  // nowhere in shown.
  EXPECT_THAT(shown, ::testing::Not(::testing::HasSubstr("right-password"))) << "the password was shown";
  EXPECT_EQ(ReadFile(serverRoot.Path() / "www/demo/index.html"), "<html>fixture</html>");
}

TEST_F(Velm, TextDataImportGoesIntoTheModulesDataFolder) {
  if (!HasModule("parlomat")) GTEST_SKIP() << "the chat bot module is not part of this build";
  testing::WriteChatFixtureProject(work, "chat");
  // food.yml is new, and ai.yml already exists in the fixture's data. Its content must stay, so
  // the import counts 1 of 2.
  work.Write("new/food.yml", "categories:\n- food\n");
  work.Write("new/ai.yml", "replaced?");

  // There is no class argument: text data goes straight into the project's data/chatbot/train.
  const Outcome outcome = Run("import " + Quote(work.Path() / "chat") + " " + Quote(work.Path() / "new/food.yml") +
                              " " + Quote(work.Path() / "new/ai.yml"));

  EXPECT_EQ(outcome.status, 1) << outcome.output;
  EXPECT_THAT(outcome.output, ::testing::HasSubstr("imported 1 of 2 files into " +
                                                   (work.Path() / "chat/data/chatbot/train/").string()));
  EXPECT_EQ(ReadFile(work.Path() / "chat/data/chatbot/train/food.yml"), "categories:\n- food\n");
  EXPECT_EQ(ReadFile(work.Path() / "chat/data/chatbot/train/ai.yml"), "categories:\n- ai\n");
}

// velm serving in the background (serve, studio): the first line it printed,
// and its exit status after SIGTERM.
class ServingVelm {
 public:
  // Starts velm with the given arguments and extra environment, its standard output on a pipe, and
  // blocks until the first line arrives or the output ends.
  ServingVelm(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    child_ = ::fork();
    if (child_ == 0) {
      ::dup2(fds[1], STDOUT_FILENO);
      ::close(fds[0]);
      for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
      // argv[0] is velm, as at a shell; execv takes the program path from VELM_PROGRAM.
      std::vector<char*> argv = {const_cast<char*>("velm")};
      for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      ::execv(VELM_PROGRAM, argv.data());
      ::_exit(127);
    }
    ::close(fds[1]);
    // The parent has closed its write end, so read returns 0 and the loop ends if velm exits
    // before writing a newline. The newline itself is not kept.
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') firstLine_ += c;
    ::close(fds[0]);
  }
  // Destruction stops a child that is still running, so no velm outlives its test.
  ~ServingVelm() { Stop(); }

  const std::string& FirstLine() const { return firstLine_; }
  // Waits until it ends by itself.
  void Wait() {
    // Waits without collecting the status and forgets the child, so a later Stop returns the
    // stored result, false unless an earlier Stop succeeded.
    if (child_ > 0) ::waitpid(child_, nullptr, 0);
    child_ = -1;
  }
  // True when it ended cleanly on SIGTERM.
  bool Stop() {
    // Once the child is gone, repeated calls return the stored result instead of signalling again.
    if (child_ <= 0) return stoppedCleanly_;
    ::kill(child_, SIGTERM);
    int status = 0;
    ::waitpid(child_, &status, 0);
    child_ = -1;
    // Clean means a normal exit with status 0. Death by the signal itself counts as not clean.
    stoppedCleanly_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return stoppedCleanly_;
  }

 private:
  // -1 when there is no child left to stop or wait for.
  pid_t child_ = -1;
  std::string firstLine_;
  bool stoppedCleanly_ = false;
};

TEST_F(Velm, ServePrintsItsAddressAndServesTheFolder) {
  work.Write("site/index.html", "<h1>served</h1>");
  // Port 0 lets velm take a free port, which the test learns only from the address in the first
  // line.
  ServingVelm serving({"serve", (work.Path() / "site").string(), "--port", "0"}, {});
  std::smatch match;
  const std::string& line = serving.FirstLine();
  const bool found = std::regex_search(line, match, std::regex("at http://127\\.0\\.0\\.1:(\\d+)/"));
  // Requests are made only when the address was found; the check after the block then reports a
  // missing address.
  if (found) {
    httplib::Client client("127.0.0.1", std::stoi(match[1]));
    const auto response = client.Get("/");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->body, "<h1>served</h1>");
  }
  EXPECT_TRUE(found) << line;
  EXPECT_TRUE(serving.Stop()) << "did not stop cleanly";
}

TEST_F(VelmFaceProject, ASecondBuildIsRefusedWhileOneRuns) {
  // Waits for the test's word, ten seconds at most.
  work.Write("demo/train_all.sh", "i=0\nwhile [ ! -e go ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n");
  // The first build runs in the background, and its first line shows when the script has started.
  ServingVelm first({"build", Project().string()},
                    {{"VELM_MODULE_PATH", VELM_MODULES_DIR}, {"HOME", work.Path().string()}});
  ASSERT_THAT(first.FirstLine(), ::testing::HasSubstr("train_all.sh started"));
  // A second build of the same project is refused, naming the running build's process and start
  // time.
  const Outcome second = Run("build " + ProjectArgument());
  EXPECT_EQ(second.status, 1);
  EXPECT_TRUE(std::regex_search(second.output, std::regex("velm: a build of .*demo is already running: velm build "
                                                          "\\(process [0-9]+\\), started [-0-9]+ [:0-9]+ UTC")))
      << second.output;
  // The go file ends the script's wait. After the first build has ended, a third build runs
  // normally.
  work.Write("demo/go", "");
  first.Wait();
  const Outcome third = Run("build " + ProjectArgument());
  EXPECT_EQ(third.status, 0) << third.output;
}

TEST_F(VelmFaceProject, StudioOpensTheProjectAndServesThePageBesideVelm) {
  // A folder without pwa.pwa is refused before anything is served.
  const Outcome missing = Run("studio " + Quote(work.Path() / "nowhere") + " --no-open");
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.output, ::testing::HasSubstr("nowhere: not a project folder (no pwa.pwa)"));

  // The cache and state locations are also pointed under work, along with the module path and
  // home.
  ServingVelm serving({"studio", Project().string(), "--no-open", "--port", "0"},
                      {{"VELM_MODULE_PATH", VELM_MODULES_DIR},
                       {"HOME", work.Path().string()},
                       {"XDG_CACHE_HOME", (work.Path() / "cache").string()},
                       {"XDG_STATE_HOME", (work.Path() / "state").string()}});
  std::smatch match;
  const std::string& line = serving.FirstLine();
  const bool found =
      std::regex_search(line, match, std::regex("at http://127\\.0\\.0\\.1:(\\d+)/\\?token=([0-9a-f]+)"));
  if (found) {
    httplib::Client client("127.0.0.1", std::stoi(match[1]));
    // The token from the address is sent in a cookie named velm_studio_<port>.
    const httplib::Headers cookie = {{"Cookie", "velm_studio_" + match[1].str() + "=" + match[2].str()}};
    const auto page = client.Get("/", cookie);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_THAT(page->body, ::testing::HasSubstr("velm studio"));
    // The WAV writer the build staged beside the page's own modules.
    const auto wav = client.Get("/js/wav.js", cookie);
    ASSERT_TRUE(wav);
    EXPECT_THAT(wav->body, ::testing::HasSubstr("export function encodeWav"));
    const auto project = client.Get("/api/project", cookie);
    ASSERT_TRUE(project);
    EXPECT_THAT(project->body, ::testing::HasSubstr("\"name\":\"demo\""));
    // Without the cookie, the API answers 403.
    EXPECT_EQ(client.Get("/api/project")->status, 403) << "no cookie, no token";
  }
  EXPECT_TRUE(found) << line;
  EXPECT_TRUE(serving.Stop()) << "did not stop cleanly";
}

TEST_F(VelmFaceProject, ServeShowsAProjectAsPublishingWouldAndOnlyUnderItsOwnAddress) {
  ServingVelm serving({"serve", Project().string(), "--port", "0"}, {{"VELM_MODULE_PATH", VELM_MODULES_DIR}});
  std::smatch match;
  const std::string& line = serving.FirstLine();
  ASSERT_TRUE(std::regex_search(line, match, std::regex("at http://127\\.0\\.0\\.1:(\\d+)/"))) << line;
  const int port = std::stoi(match[1]);
  // Files a published site would hold answer 200. Project files that stay local, such as settings,
  // descriptor, scripts and training images, answer 403.
  const std::pair<std::string, std::string> cases[] = {
      {"/", "HTTP/1.1 200"},
      {"/manifest.json", "HTTP/1.1 200"},
      {"/styles.css", "HTTP/1.1 200"},
      {"/config.py", "HTTP/1.1 403"},
      {"/pwa.pwa", "HTTP/1.1 403"},
      {"/train_all.bat", "HTTP/1.1 403"},
      {"/images/train/dogs/1.png", "HTTP/1.1 403"},
  };
  for (const auto& [target, status] : cases) {
    EXPECT_THAT(testing::RawGet(port, target), ::testing::StartsWith(status)) << target;
  }
  // A page of another site that renamed itself to 127.0.0.1 (DNS rebinding).
  EXPECT_THAT(testing::RawRequest(port, "GET / HTTP/1.1\r\nHost: rebind.attacker.example:" + std::to_string(port) +
                                            "\r\nConnection: close\r\n\r\n"),
              ::testing::StartsWith("HTTP/1.1 403"));
  EXPECT_TRUE(serving.Stop()) << "did not stop cleanly";
}

}  // namespace
}  // namespace velmhost
