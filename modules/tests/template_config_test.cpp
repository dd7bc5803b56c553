// Each template's own config.py under its module's ribbon: the real writer
// keeps the template's lines, writes what is typed, and leaves a file that
// the training scripts import.
#include <gtest/gtest.h>

#include <filesystem>

#include "module_host.h"

namespace velmtest {
namespace {

namespace fs = std::filesystem;

// The template's config is read from VELM_TEMPLATES_DIR/<deliverable>/config.py.
std::string templateConfig(const ModuleFacts& facts) {
  return ReadFile(fs::path(VELM_TEMPLATES_DIR) / facts.deliverable / "config.py");
}

// Returns true only for non-empty text that ends in "\n" where every "\n" follows a "\r". A "\n"
// at index 0 fails. For example, "a\r\nb\r\n" passes and "a\nb\r\n" does not.
bool everyLineEndsInCrLf(const std::string& text) {
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
    if (at == 0 || text[at - 1] != '\r') {
      return false;
    }
  }
  return !text.empty() && text.back() == '\n';
}

class TemplateConfigTest : public testing::TestWithParam<ModuleFacts> {
 protected:
  // The template is copied into the project before the ribbon is built, so each test sees the
  // writer's result. An empty template stops the test in SetUp.
  void SetUp() override {
    original_ = templateConfig(GetParam());
    ASSERT_FALSE(original_.empty()) << "templates/" << GetParam().deliverable << "/config.py";
    host_ = std::make_unique<ModuleHost>(GetParam(), "class_project");
    host_->project().write("config.py", original_);
    host_->buildRibbon();
  }

  std::string config() const { return host_->project().read("config.py"); }

  std::string original_;
  std::unique_ptr<ModuleHost> host_;
};

TEST_P(TemplateConfigTest, RibbonKeepsTheTemplatesLinesAndOnlyAppendsWhatItLacks) {
  const std::string written = config();
  // A compare result of 0 means the written file begins with the whole template unchanged.
  EXPECT_EQ(written.compare(0, original_.size(), original_), 0) << written;
  EXPECT_TRUE(everyLineEndsInCrLf(written)) << written;
  // What the edits show is what Python reads from the file.
  for (const auto& [tag, key] : {std::pair<int, const char*>{16, "keras_epochs"}, {17, "qnet_epochs"}}) {
    if (velmkit::TEdit* edit = editWithTag(*host_, tag)) {
      EXPECT_EQ(runPython(host_->project().folder(), std::string("import config\nprint(config.") + key + ")\n"),
                edit->Text() + "\n")
          << key;
    }
  }
}

TEST_P(TemplateConfigTest, TypedSettingsReachTheTrainingScripts) {
  velmkit::TEdit* epochs = editWithTag(*host_, 17);
  velmkit::TEdit* trainPath = editWithTag(*host_, 10);
  ASSERT_NE(epochs, nullptr);
  ASSERT_NE(trainPath, nullptr);
  epochs->SetText("9");
  // A backslash is typed here, and the script expects "my set/train", so the writer turns it into
  // a forward slash.
  trainPath->SetText("my set\\train");
  // The getattr default of 7 lets modules with no keras_epochs still print "9 7".
  if (velmkit::TEdit* kerasEpochs = editWithTag(*host_, 16)) {
    kerasEpochs->SetText("7");
  }
  EXPECT_TRUE(everyLineEndsInCrLf(config())) << config();
  const std::string printed = runPython(host_->project().folder(),
                                        "import config\n"
                                        "print(config.qnet_epochs, getattr(config, 'keras_epochs', 7))\n"
                                        "print('my set/train' in vars(config).values())\n");
  EXPECT_EQ(printed, "9 7\nTrue\n");
}

TEST_P(TemplateConfigTest, ClassCountFollowsTheTrainPathTheFormWrote) {
  // Only templates whose config computes classes_num are checked.
  if (config().find("classes_num") == std::string::npos) {
    GTEST_SKIP() << "this template counts no classes in its configuration";
  }
  editWithTag(*host_, 10)->SetText("faces\\train");
  const fs::path train = host_->project().folder() / "faces" / "train";
  for (const char* label : {"anna", "ben", "carl"}) {
    fs::create_directories(train / label);
  }
  // A plain file beside the three class folders must not be counted, so the expected count stays
  // 3.
  WriteFile(train / "notes.txt", "not a class");
  EXPECT_EQ(runPython(host_->project().folder(), "import config\nprint(config.classes_num)\n"), "3\n");
}

INSTANTIATE_TEST_SUITE_P(Modules, TemplateConfigTest, testing::ValuesIn(allModules()),
                         [](const testing::TestParamInfo<ModuleFacts>& param) { return printName(param.param); });

}  // namespace
}  // namespace velmtest
