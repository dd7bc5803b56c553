// Several sessions on one project (studios, velm commands): none writes over
// another's change, one build at a time, and a change that could not be
// stored is reported as such.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "module_catalog.h"
#include "project_lock.h"
#include "studio_fixture.h"

namespace velmhost {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using ::testing::HasSubstr;
using testing::StudioFixture;

TEST(ProjectLock, OneWriterAndOneBuildAtATimeEachOnItsOwn) {
  velmtest::TempFolder project;
  const auto brief = std::chrono::milliseconds(100);
  {
    const ProjectLock writing = ProjectLock::ForWriting(project.Path());
    EXPECT_THROW(ProjectLock::ForWriting(project.Path(), brief), CommandError);
    // A change of the project may come while a build runs.
    const ProjectLock building = ProjectLock::ForBuilding(project.Path(), "velm build (process 42)");
    try {
      ProjectLock::ForBuilding(project.Path(), "velm studio (process 43)");
      ADD_FAILURE() << "a second build was let in";
    } catch (const CommandError& refused) {
      EXPECT_THAT(refused.what(), HasSubstr("is already running: velm build (process 42), started "));
    }
  }
  // Released with their holders.
  EXPECT_NO_THROW(ProjectLock::ForWriting(project.Path(), brief));
  EXPECT_NO_THROW(ProjectLock::ForBuilding(project.Path(), "velm build (process 44)"));
  EXPECT_FALSE(fs::exists(project / ".velm-build")) << "the note of an ended build stays";
}

TEST(ProjectSessions, TwoStudiosOnOneProjectKeepEachOthersClasses) {
  StudioFixture first;
  first.OpenProject();
  Studio second(first.studio->Settings());
  second.OpenProject(first.Project().string());

  first.Post("/api/project/classes", {{"holder", "ImageClasses/train"}, {"name", "cats"}});
  second.CreateClass("ImageClasses/train", std::string("owls"));
  first.Post("/api/project/classes", {{"holder", "ImageClasses/train"}, {"name", "birds"}});

  const std::string descriptor = velmtest::ReadFile(first.Project() / "pwa.pwa");
  for (const char* name : {"dogs", "cats", "owls", "birds"}) {
    EXPECT_THAT(descriptor, HasSubstr(std::string("<Name>") + name + "</Name>")) << "lost: " << name;
  }
  // Each shows the other's change.
  EXPECT_THAT(second.Tree().dump(), HasSubstr("\"caption\":\"birds\""));
  EXPECT_THAT(first.Get("/api/project/tree").dump(), HasSubstr("\"caption\":\"owls\""));
}

TEST(ProjectSessions, TheStudioRefusesASecondBuildAndHoldsItsOwn) {
  StudioFixture studio;
  studio.work.Write("demo/train_all.sh", "i=0\nwhile [ ! -e go ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n");
  studio.OpenProject();
  {
    const ProjectLock other = ProjectLock::ForBuilding(studio.Project(), "velm build (process 42)");
    const json refused = studio.Post("/api/project/build", {{"command", "&Build"}}, 409);
    EXPECT_THAT(refused["error"].get<std::string>(), HasSubstr("already running: velm build (process 42)"));
  }
  studio.Post("/api/project/build", {{"command", "&Build"}});
  try {
    ProjectLock::ForBuilding(studio.Project(), "velm build (process 42)");
    ADD_FAILURE() << "a build started beside the studio's";
  } catch (const CommandError& refused) {
    EXPECT_THAT(refused.what(), HasSubstr("velm studio (process " + std::to_string(::getpid()) + ")"));
  }
  studio.work.Write("demo/go", "");
  for (int i = 0; i < 200 && studio.Get("/api/project/build")["build"]["running"].get<bool>(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_NO_THROW(ProjectLock::ForBuilding(studio.Project(), "velm build (process 42)")) << "kept after the build";
}

TEST(ProjectSessions, AnOptionThatCouldNotBeStoredIsAnError) {
  StudioFixture studio;
  studio.OpenProject();
  const fs::path config = studio.Project() / "config.py";
  fs::remove(config);
  const json missing = studio.Post("/api/project/options", {{"key", "qnet_epochs"}, {"value", "6"}}, 422);
  EXPECT_THAT(missing["error"].get<std::string>(),
              HasSubstr("'qnet_epochs' not stored: " + config.string() + ": No such file or directory"));
  fs::create_directory(config);
  const json folder = studio.Post("/api/project/options", {{"key", "qnet_epochs"}, {"value", "6"}}, 422);
  EXPECT_THAT(folder["error"].get<std::string>(), HasSubstr("a folder"));
}

TEST(StudioMessages, APathWithANulIsNamedWhole) {
  StudioFixture studio;
  studio.OpenProject();
  const auto refused = studio.Client().Get("/api/project/thumbnail?path=images%2Fa%00b%2F..%2F..%2Fsecret.txt");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 403);
  EXPECT_THAT(refused->body, HasSubstr(R"(images/a\\x00b/../../secret.txt)"));
}

}  // namespace
}  // namespace velmhost
