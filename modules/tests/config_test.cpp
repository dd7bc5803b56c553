// config.py as the ribbon's edits read and write it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "module_host.h"

namespace velmtest {
namespace {

// Collects the edits of the first "Build Options" group that are not visible, whereas editWithTag
// returns only visible ones. The hidden-edit test expects exactly four of them.
std::vector<velmkit::TEdit*> publishingEdits(ModuleHost& host) {
  std::vector<velmkit::TEdit*> hidden;
  for (velmkit::TEdit* edit : host.optionEdits()) {
    if (!edit->Visible()) {
      hidden.push_back(edit);
    }
  }
  return hidden;
}

class ConfigTest : public testing::TestWithParam<ModuleFacts> {};

TEST_P(ConfigTest, TypingAnEpochCountRewritesItsLineOnly) {
  ModuleHost host(GetParam(), "class_project");
  const std::string before = host.project().read("config.py");
  host.buildRibbon();
  // Building the ribbon on a fixture whose config.py already holds every value must not rewrite
  // the file, and the check is byte for byte.
  ASSERT_EQ(host.project().read("config.py"), before);
  // Tag 17 is the visible edit whose text lands on the qnet_epochs line, as the replacement below
  // checks.
  velmkit::TEdit* epochs = editWithTag(host, 17);
  ASSERT_NE(epochs, nullptr);
  epochs->SetText("77");
  std::string expected = before;
  // "qnet_epochs = 34" is 16 characters, so the replace swaps exactly the old assignment and
  // leaves every other byte, line endings included, as the fixture had it.
  expected.replace(expected.find("qnet_epochs = 34"), 16, "qnet_epochs = 77");
  EXPECT_EQ(host.project().read("config.py"), expected);

  // Half-typed and unusable values keep the file a valid Python module.
  for (const char* text : {"", "  ", "7x", "\"7\"", "-3"}) {
    // Each rejected text leaves the file holding the last accepted value, 77. An empty, quoted,
    // suffixed or negative number is never written.
    epochs->SetText(text);
    EXPECT_EQ(host.project().read("config.py"), expected) << "'" << text << "'";
  }
  // Surrounding spaces are trimmed, so " 8 " is accepted and written as "qnet_epochs = 8", one
  // character shorter than the 16 it replaces.
  epochs->SetText(" 8 ");
  expected.replace(expected.find("qnet_epochs = 77"), 16, "qnet_epochs = 8");
  EXPECT_EQ(host.project().read("config.py"), expected);
}

TEST_P(ConfigTest, HiddenPublishingEditsNeverChangeTheFile) {
  ModuleHost host(GetParam(), "class_project");
  const std::string before = host.project().read("config.py");
  host.buildRibbon();
  const auto hidden = publishingEdits(host);
  ASSERT_EQ(hidden.size(), 4u);
  for (velmkit::TEdit* edit : hidden) {
    edit->SetText("changed");
  }
  EXPECT_EQ(host.project().read("config.py"), before);
  // Beyond the file, the form's publish host must not take the typed text either.
  EXPECT_NE(host.form()->PublishHost(), "changed");
}

TEST_P(ConfigTest, QuoteInAPathIsRefusedAndBackslashesBecomeSlashes) {
  ModuleHost host(GetParam(), "class_project");
  host.buildRibbon();
  velmkit::TEdit* trainPath = editWithTag(host, 10);
  ASSERT_NE(trainPath, nullptr);
  const std::string before = host.project().read("config.py");
  // A double quote would end the Python string literal early, so this text is refused and the file
  // stays as it was.
  trainPath->SetText("a\"b");
  EXPECT_EQ(host.project().read("config.py"), before);
  trainPath->SetText("pics\\train set");
  // The path is written with forward slashes inside double quotes, and the line keeps the CRLF
  // ending.
  EXPECT_NE(host.project().read("config.py").find("\"pics/train set\"\r\n"), std::string::npos);
}

TEST_P(ConfigTest, MissingFileOrItemShowsDefaultsAndCreatesNothing) {
  ModuleHost host(GetParam(), "class_project");
  // Removing the file before the ribbon is built makes the edits fall back to defaults. Building
  // twice checks that a rebuild creates nothing either.
  std::filesystem::remove(host.project().folder() / "config.py");
  host.buildRibbon();
  host.buildRibbon();
  velmkit::TEdit* epochs = editWithTag(host, 17);
  ASSERT_NE(epochs, nullptr);
  epochs->SetText("5");
  EXPECT_FALSE(std::filesystem::exists(host.project().folder() / "config.py"));
  // Tag 12 still shows a default value even though no file supplied one.
  EXPECT_NE(editWithTag(host, 12)->Text(), "");
}

TEST_P(ConfigTest, ConfigItemOfAnotherNameIsNotUsed) {
  ModuleHost host(GetParam(), "class_project");
  // Only an item named exactly "config" is used, so changing the case of its name cuts the edits
  // off from the file.
  host.item("config")->SetName("Config");
  host.buildRibbon();
  editWithTag(host, 17)->SetText("99");
  EXPECT_EQ(host.project().read("config.py").find("qnet_epochs = 99"), std::string::npos);
}

TEST_P(ConfigTest, WrittenFileIsImportableByPython) {
  ModuleHost host(GetParam(), "class_project");
  // The file holds only a comment, so typing must add the missing assignments for the import below
  // to find both names.
  host.project().write("config.py", "# settings\r\n");
  host.buildRibbon();
  editWithTag(host, 17)->SetText("42");
  const std::string output = runPython(host.project().folder(),
                                       "import config\n"
                                       "print(config.model_path, config.qnet_epochs + 1)\n");
  const std::string modelPath = GetParam().deliverable == "parlomat" ? "model/chatbot" : "model";
  // Python prints the default model path and 42 + 1. Parlomat's default path differs from the
  // other modules'.
  EXPECT_EQ(output, modelPath + " 43\n");
}

INSTANTIATE_TEST_SUITE_P(Modules, ConfigTest, testing::ValuesIn(allModules()),
                         [](const testing::TestParamInfo<ModuleFacts>& param) { return printName(param.param); });

// name becomes the suffix of each instantiated test's name.
struct EncodedConfig {
  const char* name;
  std::string original;
  std::string expected;  // after the ribbon of visagor stored its defaults and 61 was typed
};

class ConfigEncodingTest : public testing::TestWithParam<EncodedConfig> {};

TEST_P(ConfigEncodingTest, ByteOrderMarkAndEncodingSurviveWrites) {
  // allModules().at(0) is visagor, whose ribbon the expected strings assume.
  ModuleHost host(allModules().at(0), "class_project");
  host.project().write("config.py", GetParam().original);
  host.buildRibbon();
  // Tag 16 is the edit that the expected strings write as the keras_epochs line.
  editWithTag(host, 16)->SetText("61");
  EXPECT_EQ(host.project().read("config.py"), GetParam().expected);
}

// Every key but keras_epochs is present, so only that line is written.
const char kPlainLines[] =
    "train_images_path = \"a/b\"\r\ntest_images_path = \"a/c\"\r\nmodel_path = \"mdl\"\r\nqnet_epochs = 1\r\n";

// Builds UTF-16 text from ASCII: the byte-order mark for the chosen order, then each byte paired
// with a zero byte, zero first for big-endian. For example, "a" in little-endian becomes FF FE,
// 'a', 0. Non-ASCII input would not produce valid UTF-16.
std::string utf16(const std::string& ascii, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : ascii) {
    out += bigEndian ? std::string(1, '\0') + c : std::string(1, c) + '\0';
  }
  return out;
}

// Each case expects the keras_epochs line appended in the same encoding as the original. The UTF-8
// mark stays in front, and the UTF-16 text still starts with its own mark.
INSTANTIATE_TEST_SUITE_P(
    Encodings, ConfigEncodingTest,
    testing::Values(EncodedConfig{"eight_bit", kPlainLines, std::string(kPlainLines) + "keras_epochs = 61\r\n"},
                    EncodedConfig{"utf8_bom", "\xEF\xBB\xBF" + std::string(kPlainLines),
                                  "\xEF\xBB\xBF" + std::string(kPlainLines) + "keras_epochs = 61\r\n"},
                    EncodedConfig{"utf16le", utf16(kPlainLines, false),
                                  utf16(std::string(kPlainLines) + "keras_epochs = 61\r\n", false)},
                    EncodedConfig{"utf16be", utf16(kPlainLines, true),
                                  utf16(std::string(kPlainLines) + "keras_epochs = 61\r\n", true)}),
    [](const testing::TestParamInfo<EncodedConfig>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace velmtest
