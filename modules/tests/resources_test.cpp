// What the host reads from a module library file without loading it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "module_host.h"

namespace velmtest {
namespace {

// Parameterised over every module's facts. Each test reads the resources straight from the built
// library file with ReadModuleResources, so no module code runs.
class ResourcesTest : public testing::TestWithParam<ModuleFacts> {};

TEST_P(ResourcesTest, ComponentNameIconsAndVersionBlock) {
  // The strings map is keyed by string id. at() throws when the component-name id is absent, which
  // fails the test instead of comparing against an empty value.
  const velmkit::ModuleResources resources = velmkit::ReadModuleResources(modulePath(GetParam().deliverable));
  EXPECT_EQ(resources.strings.at(velmkit::kComponentNameStringId), GetParam().componentName);

  // Icons are expected in file order: first a 16x16 and then a 32x32, both at 24 bits per pixel.
  ASSERT_EQ(resources.icons.size(), 2u);
  EXPECT_EQ(resources.icons[0].width, 16);
  EXPECT_EQ(resources.icons[0].height, 16);
  EXPECT_EQ(resources.icons[1].width, 32);
  EXPECT_EQ(resources.icons[1].height, 32);
  for (const velmkit::ModuleIcon& icon : resources.icons) {
    EXPECT_EQ(icon.bitCount, 24);
  }

  ASSERT_TRUE(resources.hasVersion);
  const velmkit::ModuleVersion& version = resources.version;
  // These are the four 16-bit version parts, most significant first. The file version and the
  // product version must both equal 1.0.1.1.
  const std::vector<std::uint16_t> expected = {1, 0, 1, 1};
  EXPECT_EQ(std::vector<std::uint16_t>(version.fileVersion, version.fileVersion + 4), expected);
  EXPECT_EQ(std::vector<std::uint16_t>(version.productVersion, version.productVersion + 4), expected);
  EXPECT_EQ(version.fileFlags, 0u);
  EXPECT_EQ(version.fileOs, 0x40004u);
  EXPECT_EQ(version.fileType, 1u);
  EXPECT_EQ(version.fileSubtype, 0u);
  ASSERT_EQ(version.translations.size(), 1u);
  EXPECT_EQ(version.translations[0], std::make_pair(std::uint16_t{0x0419}, std::uint16_t{0x04E4}));
  // Each table key is the language and the code page as eight hex digits. "041904E4" matches the
  // single translation pair above; "040904E4" has no translation entry of its own.
  ASSERT_EQ(version.stringTables.size(), 2u);
  EXPECT_EQ(version.stringTables[0].key, "040904E4");
  EXPECT_EQ(version.stringTables[1].key, "041904E4");
  const std::vector<std::string> keys = {"CompanyName",    "FileDescription", "FileVersion",    "ProductName",
                                         "ProductVersion", "InternalName",    "LegalCopyright", "OriginalFilename"};
  // Both tables must hold the same eight keys in this order, each with a non-empty value. Their
  // entries must also equal those of table 0, so the two tables differ only in their key.
  for (const auto& table : version.stringTables) {
    std::vector<std::string> tableKeys;
    for (const auto& [key, value] : table.entries) {
      tableKeys.push_back(key);
      EXPECT_FALSE(value.empty()) << key;
    }
    EXPECT_EQ(tableKeys, keys);
    EXPECT_EQ(table.entries, version.stringTables[0].entries);
    // Indices 2, 4 and 7 are FileVersion, ProductVersion and OriginalFilename in the keys order
    // above.
    EXPECT_EQ(table.entries.at(2).second, "1.00.01.001");
    EXPECT_EQ(table.entries.at(4).second, "1.00.01.001");
    EXPECT_EQ(table.entries.at(7).second, GetParam().deliverable + ".dll");
  }
}

// The embedded PWA_APP must equal, byte for byte, the zip in VELM_ARCHIVE_DIR named deliverable +
// "_pwa_app.zip".
TEST_P(ResourcesTest, TemplateArchiveIsEmbeddedWhole) {
  const velmkit::ModuleResources resources = velmkit::ReadModuleResources(modulePath(GetParam().deliverable));
  ASSERT_TRUE(resources.hasPwaApp);
  const std::string archivePath = std::string(VELM_ARCHIVE_DIR) + "/" + GetParam().deliverable + "_pwa_app.zip";
  std::ifstream packed(archivePath, std::ios::binary);
  ASSERT_TRUE(packed) << archivePath;
  // The extra parentheses around the first iterator keep this line from parsing as a function
  // declaration.
  const std::vector<std::uint8_t> archive((std::istreambuf_iterator<char>(packed)), std::istreambuf_iterator<char>());
  EXPECT_EQ(resources.pwaApp, archive);
  ASSERT_GE(archive.size(), 4u);
  // The first four bytes must be the zip local-file-header signature. The ASSERT_GE above keeps
  // the four-byte slice in range.
  EXPECT_EQ(std::string(archive.begin(), archive.begin() + 4), std::string("PK\x03\x04", 4));
}

INSTANTIATE_TEST_SUITE_P(Modules, ResourcesTest, testing::ValuesIn(allModules()),
                         [](const testing::TestParamInfo<ModuleFacts>& param) { return printName(param.param); });

}  // namespace
}  // namespace velmtest
