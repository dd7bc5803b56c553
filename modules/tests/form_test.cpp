// The form as the host constructs it: name, publishing settings, open
// dialog, items built by class name, saving through the project frame.
#include <gtest/gtest.h>

#include <filesystem>

#include "module_host.h"

namespace velmtest {
namespace {

// Returns the first open dialog among the components the form owns, or nullptr when the form made
// none.
velmkit::TOpenDialog* openDialogOf(const velmkit::TVelmForm& form) {
  for (int i = 0; i < form.ComponentCount(); ++i) {
    if (auto* dialog = dynamic_cast<velmkit::TOpenDialog*>(form.Components(i))) {
      return dialog;
    }
  }
  return nullptr;
}

class FormTest : public testing::TestWithParam<ModuleFacts> {};

TEST_P(FormTest, NewFormCarriesNameSettingsAndDialog) {
  ModuleHost host(GetParam());
  velmkit::TVelmShellForm* form = host.form();
  EXPECT_EQ(form->Name(), GetParam().componentName);
  EXPECT_EQ(form->PublishPort(), 21);
  EXPECT_EQ(form->PublishPassword(), "quarz86420975tunnel");
  EXPECT_FALSE(form->PublishHost().empty());
  EXPECT_NE(form->PublishLogin().find('@'), std::string::npos);
  EXPECT_EQ(form->PublicUrlBase().rfind("https://", 0), 0u);
  EXPECT_EQ(form->PublicUrlBase().back(), '/');
  // The ribbon handler must be set because ModuleHost::buildRibbon calls it directly.
  EXPECT_TRUE(static_cast<bool>(form->OnBuildRibbon));

  // Each form registers exactly one item class, and it is the module's container class.
  ASSERT_EQ(form->RegisteredClasses().size(), 1u);
  EXPECT_EQ(form->RegisteredClasses()[0]->ClassName(), GetParam().containerClass);

  velmkit::TOpenDialog* dialog = openDialogOf(*form);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Owner(), form);
  EXPECT_EQ(dialog->Filter(), GetParam().dialogFilter);
  EXPECT_EQ(dialog->FilterIndex(), 1);
  EXPECT_EQ(dialog->DefaultExt(), GetParam().defaultExt);
  // Multi-select is added to the dialog's options rather than replacing them, as the next check
  // shows.
  EXPECT_EQ(dialog->Options().count(velmkit::TOpenOption::ofAllowMultiSelect), 1u);
  // The dialog's default options stay.
  EXPECT_EQ(dialog->Options().count(velmkit::TOpenOption::ofHideReadOnly), 1u);
}

TEST_P(FormTest, CreateObjectMatchesTheContainerClassIgnoringCaseOnly) {
  ModuleHost host(GetParam());
  const std::string name = GetParam().containerClass;
  std::string lower = name;
  for (char& c : lower) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // Each case pairs a name passed to CreateObject with the class name expected back. An empty
  // builtClass means CreateObject must return nullptr, since matching ignores case only:
  // surrounding spaces, an extra or missing last letter and the empty name all fail.
  struct Case {
    std::string className;
    std::string builtClass;  // "" for none
  };
  // The last three rows use class names outside the module's own. The base container is refused,
  // while TPubContainer and TLocContainer are built for every module, and the lowercase name comes
  // back with its proper spelling.
  const std::vector<Case> cases = {
      {name, name},
      {lower, name},
      {name + " ", ""},
      {" " + name, ""},
      {name + "s", ""},
      {name.substr(0, name.size() - 1), ""},
      {"", ""},
      {"TVelmContainer", ""},
      {"TPubContainer", "TPubContainer"},
      {"tloccontainer", "TLocContainer"},
  };
  for (const Case& c : cases) {
    velmkit::TVelmContainer* item = host.form()->CreateObject(c.className);
    if (c.builtClass.empty()) {
      EXPECT_EQ(item, nullptr) << "'" << c.className << "'";
      continue;
    }
    ASSERT_NE(item, nullptr) << "'" << c.className << "'";
    EXPECT_EQ(item->ClassName(), c.builtClass);
    // Created items are owned by the form but not yet placed under any parent.
    EXPECT_EQ(item->Owner(), host.form());
    EXPECT_EQ(item->GetParent(), nullptr);
  }
}

TEST_P(FormTest, SaveWithoutProjectFrameChangesNothing) {
  ModuleHost host(GetParam());
  // Without a project frame among its objects, the form has nothing to save and reports false.
  EXPECT_FALSE(host.form()->Save(nullptr));
  // Object 0 that is not a project frame.
  velmkit::TLocContainer stranger(nullptr);
  host.form()->AddObject(&stranger);
  EXPECT_FALSE(host.form()->Save(nullptr));
  // The stack object leaves the form's list before it is destroyed, so the form keeps no pointer
  // to it.
  host.form()->RemoveObject(&stranger);
}

TEST_P(FormTest, SaveWritesTheProjectThroughItsFrame) {
  ModuleHost host(GetParam(), "class_project");
  const auto descriptor = host.project().folder() / "pwa.pwa";
  host.frame()->SetPublicUrl("https://example.invalid/saved/");
  // Save goes through the frame, so a URL set only on the frame must appear in the descriptor on
  // disk.
  EXPECT_TRUE(host.form()->Save(nullptr));
  EXPECT_NE(host.project().read("pwa.pwa").find("https://example.invalid/saved/"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(descriptor));
}

INSTANTIATE_TEST_SUITE_P(Modules, FormTest, testing::ValuesIn(allModules()),
                         [](const testing::TestParamInfo<ModuleFacts>& param) { return printName(param.param); });

}  // namespace
}  // namespace velmtest
