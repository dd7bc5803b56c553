// A picture checked right after it is taken, with the detector that the
// kind's build runs: here a stand-in detector module of the fixture face
// project that "finds a face" in a file holding the word face.
#include "picture_check.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "studio_fixture.h"

namespace velmhost {
namespace {

namespace fs = std::filesystem;

// The generator's loader interface: prepare the bytes, detect a list.
const char* kStandInDetector = R"(
exports.faceDetection = async () => ({
  prepare: async (bytes) => bytes.toString(),
  detect: async (text) => (text.includes('face') ? [{ box: 1 }] : []),
});
)";

std::string Escaped(const std::string& path) { return httplib::detail::encode_query_param(path); }

TEST(StudioPictureCheck, SaysWhetherTheBuildsDetectorFindsAnythingInAPicture) {
  testing::StudioFixture fixture;
  fixture.OpenProject();
  velmtest::WriteFile(fixture.Project() / "utils" / "data.js", kStandInDetector);
  velmtest::WriteFile(fixture.Project() / "images" / "train" / "dogs" / "a face.jpg", "a face");
  velmtest::WriteFile(fixture.Project() / "images" / "train" / "dogs" / "wall.jpg", "a wall");

  const auto found = fixture.Get("/api/project/check-picture?path=" + Escaped("images/train/dogs/a face.jpg"));
  EXPECT_EQ(found["checked"], true);
  EXPECT_EQ(found["found"], 1);
  EXPECT_EQ(found["nothing"], "no face found");
  EXPECT_EQ(fixture.Get("/api/project/check-picture?path=images/train/dogs/wall.jpg")["found"], 0);
}

TEST(StudioPictureCheck, RefusesPathsOutsideTheProjectAndSaysWhenItCannotCheck) {
  testing::StudioFixture fixture;
  fixture.OpenProject();
  velmtest::WriteFile(fixture.work / "outside.jpg", "a face");
  fs::create_symlink(fixture.work / "outside.jpg", fixture.Project() / "images" / "train" / "dogs" / "link.jpg");
  const struct {
    std::string path;
    int status;
  } cases[] = {
      {"../outside.jpg", 403},
      {Escaped((fixture.work / "outside.jpg").string()), 403},
      {"images/train/dogs/link.jpg", 403},
      {"images/train/dogs/missing.jpg", 404},
      {"images/train/dogs", 404},
      // No detector module in the project: the check says why instead of "nothing found".
      {"images/train/dogs/1.png", 422},
  };
  for (const auto& item : cases) {
    EXPECT_NO_THROW(fixture.Get("/api/project/check-picture?path=" + item.path, item.status)) << item.path;
  }
  // A detector that fails is no answer either.
  velmtest::WriteFile(fixture.Project() / "utils" / "data.js",
                      "exports.faceDetection = () => { throw new Error('x'); };");
  EXPECT_NO_THROW(fixture.Get("/api/project/check-picture?path=images/train/dogs/1.png", 422));
}

}  // namespace
}  // namespace velmhost
