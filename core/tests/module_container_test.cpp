/*
 * Tests ModuleContainer's path under both rules and the type test of the class reference.
 * FixedItem is a parent whose GetPath returns its file name plus "/sub/", so each result shows
 * which rule was used. Tests that change TestSettings().pathRule put ParentFileName back
 * afterwards.
 */
#include "module_container.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "test_module_settings.h"
#include "velmtest/temp_folder.h"

namespace velmcore {
namespace {
namespace fs = std::filesystem;

// A parent item whose file name the test chooses.
class FixedItem : public velmkit::TLocContainer {
 public:
  FixedItem(velmkit::TComponent* owner, std::string fileName)
      : velmkit::TLocContainer(owner), file_(std::move(fileName)) {}
  std::string GetFileName() const override { return file_; }
  // An empty file name gives an empty path, so the parent_without_file case is empty under either
  // rule.
  std::string GetPath() const override { return file_.empty() ? file_ : file_ + "/sub/"; }

 private:
  std::string file_;
};

struct PathCase {
  const char* name;
  ClassPathRule rule;
  std::string parentFile;  // "" with hasParent false: no parent at all
  bool hasParent;
  std::string itemName;
  std::string expected;
};

class ContainerPathTest : public testing::TestWithParam<PathCase> {
 protected:
  void TearDown() override { TestSettings().pathRule = ClassPathRule::ParentFileName; }
};

TEST_P(ContainerPathTest, JoinsTheParentFolderAndTheName) {
  TestSettings().pathRule = GetParam().rule;
  // The parent and the items are created with new under this stack owner; the test deletes none of
  // them.
  velmkit::TComponent owner(nullptr);
  auto* parent = new FixedItem(&owner, GetParam().parentFile);
  auto* item = new ModuleContainer(&owner);
  item->SetName(GetParam().itemName);
  // The no_parent case leaves the item without a parent, so GetPath answers empty at once.
  if (GetParam().hasParent) {
    item->SetParent(parent);
  }
  EXPECT_EQ(item->GetPath(), GetParam().expected);
}

// Under ParentFileName, "/p/images/train" and "cats" give "/p/images/train/cats/". Under
// ParentPath, "/p/data" yields "/p/data/sub/", then "Train" is added, kept as given since no such
// folder exists.
INSTANTIATE_TEST_SUITE_P(
    Rules, ContainerPathTest,
    testing::Values(
        PathCase{"file_rule", ClassPathRule::ParentFileName, "/p/images/train", true, "cats", "/p/images/train/cats/"},
        PathCase{"no_doubled_delimiter", ClassPathRule::ParentFileName, "/p/train/", true, "cats", "/p/train/cats/"},
        PathCase{"no_parent", ClassPathRule::ParentFileName, "", false, "cats", ""},
        PathCase{"parent_without_file", ClassPathRule::ParentFileName, "", true, "cats", ""},
        PathCase{"dot_dot_name", ClassPathRule::ParentFileName, "/p/train", true, "..", ""},
        PathCase{"slash_in_name", ClassPathRule::ParentFileName, "/p/train", true, "a/b", ""},
        PathCase{"empty_name", ClassPathRule::ParentFileName, "/p/train", true, "", ""},
        PathCase{"path_rule", ClassPathRule::ParentPath, "/p/data", true, "Train", "/p/data/sub/Train/"}),
    [](const testing::TestParamInfo<PathCase>& param) { return std::string(param.param.name); });

TEST(ContainerPath, ParentPathRuleFindsTheFolderThatDiffersOnlyInCase) {
  TestSettings().pathRule = ClassPathRule::ParentPath;
  velmtest::TempFolder temp;
  const fs::path root = temp.Path();
  fs::create_directories(root / "sub" / "train");
  fs::create_directories(root / "sub" / "Both");
  fs::create_directories(root / "sub" / "both");
  velmkit::TComponent owner(nullptr);
  auto* parent = new FixedItem(&owner, root.string());
  struct Case {
    std::string name;
    std::string folder;
  };
  // "Train" finds the lower-case folder, and "both" gets its own folder even though "Both" also
  // exists. "BOTH" matches two folders and, like "Missing" with none, keeps the name as typed.
  for (const Case& c : {Case{"Train", "train"}, Case{"train", "train"}, Case{"BOTH", "BOTH"}, Case{"both", "both"},
                        Case{"Missing", "Missing"}}) {
    auto* item = new ModuleContainer(&owner);
    item->SetName(c.name);
    item->SetParent(parent);
    EXPECT_EQ(item->GetPath(), (root / "sub" / c.folder).string() + "/") << c.name;
  }
  // EXPECT failures do not return early, so this reset runs even when a case fails.
  TestSettings().pathRule = ClassPathRule::ParentFileName;
}

TEST(ContainerClass, TypeTestFollowsTheModulesClassName) {
  velmkit::TComponent owner(nullptr);
  velmkit::TVelmContainer* item = ModuleContainerClass()->Create(&owner);
  // The created item carries the test module's container class name.
  EXPECT_EQ(item->ClassName(), "TTstContainer");
  EXPECT_TRUE(ModuleContainerClass()->IsInstance(item));
  EXPECT_EQ(AsModuleContainer(item), item);
  velmkit::TLocContainer other(nullptr);
  EXPECT_FALSE(ModuleContainerClass()->IsInstance(&other));
  EXPECT_EQ(AsModuleContainer(nullptr), nullptr);
}

}  // namespace
}  // namespace velmcore
