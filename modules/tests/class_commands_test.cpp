// Create, Remove and Open Class of the six class-folder modules, checked on
// the tree, the disk and the saved descriptor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "module_host.h"

namespace velmtest {
namespace {
namespace fs = std::filesystem;

// Points XDG_DATA_HOME at a folder beside the project, so removed classes land in a trash the test
// can inspect.
class ClassCommandsTest : public testing::TestWithParam<ModuleFacts> {
 protected:
  void SetUp() override {
    host = std::make_unique<ModuleHost>(GetParam(), "class_project");
    // The trash on the project's own file system, away from the user's.
    trash = host->project().folder().parent_path() / "xdg";
    fs::create_directories(trash);
    ::setenv("XDG_DATA_HOME", trash.c_str(), 1);
    host->buildRibbon();
  }
  void TearDown() override {
    // The host is destroyed first, while XDG_DATA_HOME still names the test's folder.
    host.reset();
    ::unsetenv("XDG_DATA_HOME");
  }

  fs::path folder(const std::string& relative) const { return host->project().folder() / relative; }
  velmkit::TAction* action(const std::string& caption) { return host->ribbonItem(caption)->Action(); }
  // Gives "ContainerClass:Name" per child, or "?" for a child that is not a container. The result
  // is empty when the path names no item.
  std::vector<std::string> childNames(const std::string& path) const {
    std::vector<std::string> names;
    velmkit::TVelmContainer* parent = host->item(path);
    for (int i = 0; parent && i < parent->Count(); ++i) {
      auto* child = dynamic_cast<velmkit::TVelmContainer*>(parent->At(i));
      names.push_back(child ? child->ClassName() + ":" + child->Name() : "?");
    }
    return names;
  }
  // The form childNames uses, for a class of this module's container class.
  std::string cls(const std::string& name) const { return GetParam().containerClass + ":" + name; }
  // Files to import, in folders of their own beside the project.
  std::string sourceFile(const std::string& subfolder, const std::string& name, const std::string& content) {
    // Files sit in sources/SUBFOLDER beside the project, so two files of one name can come from
    // different folders.
    const fs::path dir = host->project().folder().parent_path() / "sources" / subfolder;
    fs::create_directories(dir);
    velmtest::WriteFile(dir / name, content);
    return (dir / name).string();
  }

  std::unique_ptr<ModuleHost> host;
  fs::path trash;
};

// The three commands are enabled only on the holders train and test and on their classes. "Train"
// counts as a different name, and the root, other items and no selection all leave them disabled.
// Click reports the same enabled state.
TEST_P(ClassCommandsTest, SelectionEnablesAllThreeCommandsTogether) {
  struct Case {
    std::string selected;
    bool enabled;
  };
  const std::vector<Case> cases = {
      {"ImageClasses/train", true},
      {"ImageClasses/test", true},
      {"ImageClasses/train/cats", true},
      {"ImageClasses/test/cats", true},
      {"ImageClasses/Train", false},
      {"ImageClasses", false},
      {"notes", false},
      {"config", false},
      {"", false},
  };
  for (const Case& c : cases) {
    host->select(c.selected);
    for (const char* caption : {"Create Class", "Open Class", "Remove Class"}) {
      EXPECT_EQ(action(caption)->Enabled(), c.enabled) << caption << " on '" << c.selected << "'";
    }
    EXPECT_EQ(host->ribbonItem("Create Class")->Click(), c.enabled);
  }
}

// A name with a space is accepted. The new class is appended after the existing ones, and its path
// is the folder with a trailing slash. The saved descriptor lists the same children as the tree.
TEST_P(ClassCommandsTest, CreateBelowAHolderMakesFolderItemNodeAndSaves) {
  host->select("ImageClasses/train");
  host->ui().QueueInput("birds 2");
  ASSERT_TRUE(host->click("Create Class"));
  ASSERT_EQ(host->ui().Log().size(), 1u);
  EXPECT_EQ(host->ui().Log()[0].text, "Create Images Class: Enter Class name");
  EXPECT_TRUE(fs::is_directory(folder("images/train/birds 2")));
  EXPECT_EQ(childNames("ImageClasses/train"),
            (std::vector<std::string>{cls("cats"), cls("dogs"), cls("birds"), cls("birds 2")}));
  velmkit::TVelmContainer* created = host->item("ImageClasses/train/birds 2");
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->GetParent(), host->item("ImageClasses/train"));
  ASSERT_NE(created->GetTreeNode(), nullptr);
  EXPECT_EQ(created->GetTreeNode()->Caption(), "birds 2");
  EXPECT_EQ(created->GetTreeNode()->Parent(), host->item("ImageClasses/train")->GetTreeNode());
  EXPECT_EQ(created->GetPath(), folder("images/train/birds 2").string() + "/");
  EXPECT_EQ(host->savedChildNames("ImageClasses/train"), childNames("ImageClasses/train"));
}

// With a class selected, the new class goes into the same holder.
TEST_P(ClassCommandsTest, CreateWithAClassSelectedMakesASibling) {
  host->select("ImageClasses/test/cats");
  host->ui().QueueInput("owls");
  host->click("Create Class");
  EXPECT_TRUE(fs::is_directory(folder("images/test/owls")));
  EXPECT_EQ(childNames("ImageClasses/test"), (std::vector<std::string>{cls("cats"), cls("owls")}));
}

// A class named "test" inside train is treated as a holder, so creating with it selected nests the
// new class inside it.
TEST_P(ClassCommandsTest, AClassNamedTrainCountsAsAHolder) {
  host->select("ImageClasses/train");
  host->ui().QueueInput("test");
  host->click("Create Class");
  host->select("ImageClasses/train/test");
  host->ui().QueueInput("inner");
  host->click("Create Class");
  EXPECT_TRUE(fs::is_directory(folder("images/train/test/inner")));
  EXPECT_EQ(childNames("ImageClasses/train/test"), (std::vector<std::string>{cls("inner")}));
}

// A folder already on disk is reused: it gets an item, and its file keeps its content.
TEST_P(ClassCommandsTest, ExistingFolderGetsAnItemAndKeepsItsFiles) {
  fs::create_directories(folder("images/train/owls"));
  velmtest::WriteFile(folder("images/train/owls/owl1.jpg"), "owl");
  host->select("ImageClasses/train");
  host->ui().QueueInput("owls");
  host->click("Create Class");
  EXPECT_EQ(velmtest::ReadFile(folder("images/train/owls/owl1.jpg")), "owl");
  EXPECT_EQ(childNames("ImageClasses/train"),
            (std::vector<std::string>{cls("cats"), cls("dogs"), cls("birds"), cls("owls")}));
}

// The check ignores case, so "CATS" is refused like "cats". Two selections times two names give
// exactly four messages, and the descriptor is left byte for byte as it was.
TEST_P(ClassCommandsTest, TheNameOfAClassThereIsRefused) {
  const std::string before = host->project().read("pwa.pwa");
  // Selected, a class makes a sibling: the same holder's names count.
  for (const char* selected : {"ImageClasses/train", "ImageClasses/train/dogs"}) {
    for (const char* name : {"cats", "CATS"}) {
      host->select(selected);
      host->ui().QueueInput(name);
      host->click("Create Class");
    }
  }
  ASSERT_EQ(host->ui().Messages().size(), 4u);
  EXPECT_EQ(host->ui().Messages()[0], "The class \"cats\" was not created: a class of that name is already in train.");
  EXPECT_EQ(childNames("ImageClasses/train"), (std::vector<std::string>{cls("cats"), cls("dogs"), cls("birds")}));
  EXPECT_EQ(host->project().read("pwa.pwa"), before);
  // Another holder's class of that name is no obstacle.
  host->select("ImageClasses/test");
  host->ui().QueueInput("dogs");
  host->click("Create Class");
  EXPECT_EQ(childNames("ImageClasses/test"), (std::vector<std::string>{cls("cats"), cls("dogs")}));
}

// When the holder's folder is gone, it is not recreated, and neither the tree nor the descriptor
// changes.
TEST_P(ClassCommandsTest, MissingParentFolderCreatesNothing) {
  fs::remove_all(folder("images/test"));
  const std::string before = host->project().read("pwa.pwa");
  host->select("ImageClasses/test");
  host->ui().QueueInput("owls");
  host->click("Create Class");
  EXPECT_FALSE(fs::exists(folder("images/test")));
  EXPECT_EQ(childNames("ImageClasses/test"), (std::vector<std::string>{cls("cats")}));
  EXPECT_EQ(host->project().read("pwa.pwa"), before);
}

// A cancelled prompt (nullopt) gives no message. Each refused name gives exactly one message that
// quotes it; among them are empty and blank names, "." and "..", separators of both kinds, a
// colon, a trailing dot and a non-ASCII byte. None of them creates a folder or changes the
// descriptor.
TEST_P(ClassCommandsTest, CancelOrUnusableNamesCreateNothing) {
  const std::string before = host->project().read("pwa.pwa");
  host->select("ImageClasses/train");
  host->ui().QueueInput(std::nullopt);
  host->click("Create Class");
  EXPECT_TRUE(host->ui().Messages().empty());
  const std::vector<std::string> refused = {"",    "  ",   ".",   "..",        "../escape",
                                            "a/b", "a\\b", "x:y", "trailing.", "caf\xE9"};
  for (const std::string& name : refused) {
    host->ui().QueueInput(name);
    host->click("Create Class");
  }
  const std::vector<std::string> messages = host->ui().Messages();
  ASSERT_EQ(messages.size(), refused.size());
  for (size_t i = 0; i < refused.size(); ++i) {
    EXPECT_NE(messages[i].find("\"" + refused[i] + "\" was not created"), std::string::npos) << messages[i];
  }
  EXPECT_FALSE(fs::exists(folder("images/escape")));
  EXPECT_FALSE(fs::exists(folder("images/train/a")));
  EXPECT_FALSE(fs::exists(folder("images/train/caf\xE9")));
  EXPECT_EQ(childNames("ImageClasses/train"), (std::vector<std::string>{cls("cats"), cls("dogs"), cls("birds")}));
  EXPECT_EQ(host->project().read("pwa.pwa"), before);
}

// Remove on a holder asks nothing. On a class, the confirmation names it, and answering No leaves
// disk, tree and descriptor unchanged.
TEST_P(ClassCommandsTest, RemoveOnAHolderOrAnsweredNoChangesNothing) {
  const std::string before = host->project().read("pwa.pwa");
  host->select("ImageClasses/train");
  host->click("Remove Class");
  EXPECT_TRUE(host->ui().Log().empty());

  host->select("ImageClasses/train/cats");
  host->ui().QueueAnswer(velmkit::mrNo);
  host->click("Remove Class");
  ASSERT_EQ(host->ui().Log().size(), 1u);
  EXPECT_EQ(host->ui().Log()[0].text, "Remove selected class cats");
  EXPECT_TRUE(fs::exists(folder("images/train/cats/cat1.jpg")));
  EXPECT_NE(host->item("ImageClasses/train/cats"), nullptr);
  EXPECT_EQ(host->project().read("pwa.pwa"), before);
}

// Yes moves the folder into Trash/files and writes a .trashinfo under Trash/info. The item leaves
// the holder and the tree, and the descriptor is saved without it.
TEST_P(ClassCommandsTest, RemoveMovesTheFolderToTheTrashDetachesAndSaves) {
  host->select("ImageClasses/train/cats");
  velmkit::TVelmContainer* cats = host->item("ImageClasses/train/cats");
  host->ui().QueueAnswer(velmkit::mrYes);
  host->click("Remove Class");
  EXPECT_FALSE(fs::exists(folder("images/train/cats")));
  EXPECT_TRUE(fs::exists(trash / "Trash/files/cats/cat1.jpg"));
  EXPECT_TRUE(fs::exists(trash / "Trash/info/cats.trashinfo"));
  EXPECT_EQ(childNames("ImageClasses/train"), (std::vector<std::string>{cls("dogs"), cls("birds")}));
  EXPECT_EQ(cats->GetTreeNode(), nullptr);
  EXPECT_EQ(host->tree().FindNode(cats), nullptr);
  EXPECT_FALSE(host->item("ImageClasses/train")->OwnsObjects());
  EXPECT_EQ(host->savedChildNames("ImageClasses/train"), childNames("ImageClasses/train"));
}

// Even with the folder already gone, the item is removed and the descriptor saved.
TEST_P(ClassCommandsTest, RemoveOfAClassWhoseFolderIsGoneStillDetachesAndSaves) {
  fs::remove_all(folder("images/train/dogs"));
  host->select("ImageClasses/train/dogs");
  host->ui().QueueAnswer(velmkit::mrYes);
  host->click("Remove Class");
  EXPECT_EQ(host->savedChildNames("ImageClasses/train"), (std::vector<std::string>{cls("cats"), cls("birds")}));
}

// Depends on the module's folderFallback fact. With it, Open copies into the folder that birds'
// FileName names and Remove trashes that folder; without it, neither happens. In both cases the
// item is removed.
TEST_P(ClassCommandsTest, FolderFallbackOfTheAudioModules) {
  // birds: no folder images/train/birds, but its own FileName names images/elsewhere/birds.
  host->select("ImageClasses/train/birds");
  host->ui().QueueFiles(std::vector<std::string>{sourceFile("one", "new.jpg", "n")});
  host->click("Open Class");
  EXPECT_EQ(fs::exists(folder("images/elsewhere/birds/new.jpg")), GetParam().folderFallback);
  EXPECT_EQ(host->ui().Log().size(), GetParam().folderFallback ? 1u : 0u);

  host->ui().QueueAnswer(velmkit::mrYes);
  host->click("Remove Class");
  EXPECT_EQ(fs::exists(folder("images/elsewhere/birds")), !GetParam().folderFallback);
  EXPECT_EQ(host->savedChildNames("ImageClasses/train"), (std::vector<std::string>{cls("cats"), cls("dogs")}));
}

// With FileName ".", removing birds must leave the project's own files and the other class folders
// in place.
TEST_P(ClassCommandsTest, FallbackNeverTakesTheProjectFolderItself) {
  velmkit::TVelmContainer* birds = host->item("ImageClasses/train/birds");
  birds->SetFileName(".");
  host->select("ImageClasses/train/birds");
  host->ui().QueueAnswer(velmkit::mrYes);
  host->click("Remove Class");
  EXPECT_TRUE(fs::exists(folder("pwa.pwa")));
  EXPECT_TRUE(fs::exists(folder("images/train/cats")));
}

// Only the new file is added. cat1.jpg keeps the fixture's content, and of the two twin.jpg files
// the first copied stays. The single log line is the class folder with a trailing slash.
TEST_P(ClassCommandsTest, OpenCopiesChosenFilesWithoutReplacingAny) {
  host->select("ImageClasses/train/cats");
  const std::string fresh = sourceFile("one", "fresh.jpg", "fresh");
  const std::string clash = sourceFile("one", "cat1.jpg", "other cat");
  const std::string twinA = sourceFile("one", "twin.jpg", "first twin");
  const std::string twinB = sourceFile("two", "twin.jpg", "second twin");
  host->ui().QueueFiles(std::vector<std::string>{fresh, clash, twinA, twinB});
  host->click("Open Class");
  ASSERT_EQ(host->ui().Log().size(), 1u);
  EXPECT_EQ(host->ui().Log()[0].text, folder("images/train/cats").string() + "/");
  EXPECT_EQ(host->project().read("images/train/cats/fresh.jpg"), "fresh");
  EXPECT_EQ(host->project().read("images/train/cats/cat1.jpg"), "x\r\n");
  EXPECT_EQ(host->project().read("images/train/cats/twin.jpg"), "first twin");
}

// The cancelled dialog copies nothing. Afterwards train holds 3 entries: the cats and dogs folders
// plus single.jpg, since birds has no folder here.
TEST_P(ClassCommandsTest, OpenOnAHolderImportsIntoItsFolderAndCancelCopiesNothing) {
  host->select("ImageClasses/train");
  host->ui().QueueFiles(std::nullopt);
  host->click("Open Class");
  host->ui().QueueFiles(std::vector<std::string>{sourceFile("one", "single.jpg", "s")});
  host->click("Open Class");
  EXPECT_EQ(host->project().read("images/train/single.jpg"), "s");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder("images/train")), fs::directory_iterator()), 3);
}

// Only the class-folder modules are run here, while build_publish_test takes all modules.
INSTANTIATE_TEST_SUITE_P(Modules, ClassCommandsTest, testing::ValuesIn(classFolderModules()),
                         [](const testing::TestParamInfo<ModuleFacts>& param) { return printName(param.param); });

// Without a project, all three actions stay disabled after UpdateActions, clicks report false, and
// nothing is logged.
TEST(ClassCommandsWithoutProject, CommandsStayDisabledAndDoNothing) {
  ModuleHost host(allModules().at(0));
  host.buildRibbon();
  velmkit::Application().UpdateActions(&host.mainForm());
  for (const char* caption : {"Create Class", "Open Class", "Remove Class"}) {
    EXPECT_FALSE(host.ribbonItem(caption)->Action()->Enabled()) << caption;
    EXPECT_FALSE(host.click(caption));
  }
  EXPECT_TRUE(host.ui().Log().empty());
}

}  // namespace
}  // namespace velmtest
