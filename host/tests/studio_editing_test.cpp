// Editing a project's classes and examples through the studio's routes:
// renaming a class under the module's rules, removing examples to the
// project's trash and restoring them, moving them between classes, and PNG
// and WebP pictures converted to the JPEG that the face module keeps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <map>
#include <regex>
#include <thread>

#include "example_files.h"
#include "module_loader.h"
#include "picture_decoder.h"
#include "studio_fixture.h"
#include "test_pictures.h"

namespace velmhost {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using ::testing::HasSubstr;
using testing::StudioFixture;

// Size of the generated PNG and WebP pictures; the converted JPEGs must keep it, and the pixel
// checks index rows by kWidth.
constexpr int kWidth = 64;
constexpr int kHeight = 32;

std::string Png() { return testing::SplitPng(kWidth, kHeight); }

std::string Webp() { return testing::SplitWebp(kWidth, kHeight); }

// Builds one PNG chunk: the data length as four big-endian bytes, the type, the data, then a
// CRC-32 over type and data; Chunk("IEND", "") comes to 12 bytes.
std::string Chunk(const std::string& type, const std::string& data) {
  std::string chunk;
  // Shifts 24, 16, 8 and 0 write the most significant byte first, so the 13-byte IHDR body gives
  // 00 00 00 0D.
  for (int shift = 24; shift >= 0; shift -= 8) chunk += static_cast<char>((data.size() >> shift) & 0xFF);
  const std::string body = type + data;
  chunk += body;
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  for (int shift = 24; shift >= 0; shift -= 8) chunk += static_cast<char>((crc >> shift) & 0xFF);
  return chunk;
}

// A PNG of a few hundred bytes that says it is 60000 pixels a side: 10.8 GB
// of pixels, were it decoded.
std::string PngBomb() {
  // The IHDR body begins with width and then height, each a four-byte big-endian number.
  std::string header;
  for (const std::uint32_t side : {60000u, 60000u}) {
    for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>((side >> shift) & 0xFF);
  }
  // The last three zero bytes are the compression, filter and interlace methods, all set to 0.
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB
  // Only 4096 zero bytes are packed, far fewer than 60000 rows need, so the refusal checked below
  // as "million pixels" has to come from the declared size.
  std::string zeros(4096, '\0');
  // compressBound gives the largest possible zlib output; the buffer is shrunk to the real packed
  // size afterwards.
  std::string packed(compressBound(static_cast<uLong>(zeros.size())), '\0');
  uLongf packedSize = static_cast<uLongf>(packed.size());
  compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(zeros.data()),
           static_cast<uLong>(zeros.size()));
  packed.resize(packedSize);
  // The 8-byte PNG signature followed by the three chunks a minimal PNG needs.
  return std::string("\x89PNG\r\n\x1A\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", packed) + Chunk("IEND", "");
}

// A real JPEG from the templates, used wherever the server has to decode a picture.
std::string Picture() {
  return velmtest::ReadFile(fs::path(VELM_SOURCE_DIR) / "templates/visagor/images/train/officer/officer_01.jpg");
}

// Sends a multipart form like the page's import: one "item" field naming the target class, then
// one "file" part per name and bytes; the raw result is returned so status and body can be
// inspected.
httplib::Result Upload(const StudioFixture& studio, const std::string& item,
                       const std::vector<std::pair<std::string, std::string>>& files) {
  httplib::MultipartFormDataItems parts = {{"item", item, "", ""}};
  for (const auto& [name, bytes] : files) parts.push_back({"file", bytes, name, "application/octet-stream"});
  return studio.Client().Post("/api/project/import", parts);
}

// Indexes the reply's "files" entries by their "path"; if a path appears twice, the later entry
// wins.
std::map<std::string, json> ByPath(const json& reply) {
  std::map<std::string, json> files;
  for (const auto& file : reply["files"]) files[file["path"]] = file;
  return files;
}

// Names of the files in one folder, in the order the examples listing gives them.
std::vector<std::string> Listed(const StudioFixture& studio, const std::string& folder) {
  std::vector<std::string> names;
  const json listing = studio.Get("/api/project/examples?folder=" + folder);
  for (const auto& file : listing["files"]) names.push_back(file["name"]);
  return names;
}

// A class "cats" is added first, so the "Cats" refusal below shows that clashes between class
// names ignore letter case.
TEST(StudioEditing, RenamesAClassWithItsFolderAndTheModulesRulesForNames) {
  StudioFixture studio;
  studio.OpenProject();
  studio.Post("/api/project/classes", {{"holder", "ImageClasses/train"}, {"name", "cats"}});
  const fs::path train = studio.Project() / "images/train";

  struct Refusal {
    std::string name;
    std::string why;
  };
  const Refusal refusals[] = {
      {"../up", "cannot contain / or \\"},
      {"a/b", "cannot contain / or \\"},
      {"CON", "device name"},
      {"dots.", "cannot end with a blank or a dot"},
      {"", "needs a letter or digit"},
      {"Cats", "a class of that name is already in train"},
      {"dogs", "that is its name already"},
  };
  // Each refused name must answer 422 with its reason and leave dogs/1.png where it was.
  for (const auto& [name, why] : refusals) {
    const json refused =
        studio.Post("/api/project/classes/rename", {{"item", "ImageClasses/train/dogs"}, {"name", name}}, 422);
    EXPECT_THAT(refused["error"].get<std::string>(), HasSubstr(why)) << name;
    EXPECT_TRUE(fs::exists(train / "dogs/1.png")) << name;
  }
  // Only a class of the module is renamed, not a holder, nor what is not there.
  studio.Post("/api/project/classes/rename", {{"item", "ImageClasses/train"}, {"name", "x"}}, 422);
  // A class that does not exist answers 404, while the holder above answers 422.
  studio.Post("/api/project/classes/rename", {{"item", "ImageClasses/train/wolves"}, {"name", "x"}}, 404);

  const json renamed =
      studio.Post("/api/project/classes/rename", {{"item", "ImageClasses/train/dogs"}, {"name", "hounds"}});
  EXPECT_EQ(renamed["renamed"], "ImageClasses/train/hounds");
  // "renamed" is the item path in the tree, "folder" the folder on disk.
  EXPECT_EQ(renamed["folder"], "images/train/hounds");
  EXPECT_EQ(velmtest::ReadFile(train / "hounds/1.png"), "dog picture");
  EXPECT_FALSE(fs::exists(train / "dogs"));
  const std::string descriptor = velmtest::ReadFile(studio.Project() / "pwa.pwa");
  EXPECT_THAT(descriptor, HasSubstr("<Name>hounds</Name>"));
  // The descriptor stores the folder with backslash separators.
  EXPECT_THAT(descriptor, HasSubstr("<FileName>images\\train\\hounds</FileName>"));
  EXPECT_THAT(descriptor, ::testing::Not(HasSubstr("dogs")));
  // The tree and a fresh session see it so.
  EXPECT_THAT(studio.Get("/api/project/tree").dump(), HasSubstr("\"caption\":\"hounds\""));
  // Opening the project again makes the studio read the renamed class back from disk.
  studio.OpenProject();
  EXPECT_EQ(Listed(studio, "images/train/hounds"), std::vector<std::string>{"1.png"});

  // A change of letter case alone is a rename.
  studio.Post("/api/project/classes/rename", {{"item", "ImageClasses/train/hounds"}, {"name", "Hounds"}});
  // The folder now has the capital letter too, not just the descriptor.
  EXPECT_TRUE(fs::exists(train / "Hounds/1.png"));

  // A folder of that name that is no class is not overwritten.
  fs::create_directory(train / "wolves");
  velmtest::WriteFile(train / "wolves/w.jpg", "wolf");
  // The wolves folder is not a class, yet its presence alone refuses the rename with 422.
  const json taken =
      studio.Post("/api/project/classes/rename", {{"item", "ImageClasses/train/Hounds"}, {"name", "wolves"}}, 422);
  EXPECT_THAT(taken["error"].get<std::string>(), HasSubstr("is there already"));
  EXPECT_TRUE(fs::exists(train / "Hounds/1.png"));
  EXPECT_EQ(velmtest::ReadFile(train / "wolves/w.jpg"), "wolf");
  EXPECT_THAT(velmtest::ReadFile(studio.Project() / "pwa.pwa"), HasSubstr("<Name>Hounds</Name>"));
}

TEST(StudioEditing, RemovedExamplesGoToTheProjectsTrashAndComeBack) {
  StudioFixture studio;
  studio.OpenProject();
  const fs::path dogs = studio.Project() / "images/train/dogs";
  velmtest::WriteFile(dogs / "a.jpg", "picture a");
  velmtest::WriteFile(dogs / "b.jpg", "picture b");
  // "lastRemoval" counts the files of the newest removal still in the trash; 0 when there is none.
  EXPECT_EQ(studio.Get("/api/project/trash")["lastRemoval"], 0);

  const json removed =
      studio.Post("/api/project/examples/remove", {{"paths", {"images/train/dogs/a.jpg", "images/train/dogs/b.jpg"}}});
  EXPECT_EQ(removed["removed"], 2);
  // Only the fixture's own 1.png is left.
  EXPECT_EQ(Listed(studio, "images/train/dogs"), std::vector<std::string>{"1.png"});
  EXPECT_EQ(studio.Get("/api/project/trash")["lastRemoval"], 2);
  // Kept inside the project, out of the tree and of what is published.
  EXPECT_THAT(ByPath(removed)["images/train/dogs/a.jpg"]["to"].get<std::string>(), ::testing::StartsWith(".trash/"));
  EXPECT_THAT(studio.Get("/api/project/tree").dump(), ::testing::Not(HasSubstr("trash")));

  // An empty object asks to undo the newest removal.
  const json restored = studio.Post("/api/project/examples/restore", json::object());
  EXPECT_EQ(restored["restored"], 2);
  EXPECT_EQ(velmtest::ReadFile(dogs / "a.jpg"), "picture a");
  EXPECT_EQ(velmtest::ReadFile(dogs / "b.jpg"), "picture b");
  EXPECT_EQ(studio.Get("/api/project/trash")["lastRemoval"], 0);
  // After the undo the removal's folder is gone, leaving the trash empty.
  EXPECT_TRUE(fs::is_empty(studio.Project() / kProjectTrash));
  EXPECT_THAT(studio.Post("/api/project/examples/restore", json::object(), 404)["error"].get<std::string>(),
              HasSubstr("nothing to restore"));

  // Undo takes the last removal; the one before waits its turn.
  studio.Post("/api/project/examples/remove", {{"paths", {"images/train/dogs/a.jpg"}}});
  // Two removals of one file each, so only b.jpg comes back from one restore.
  studio.Post("/api/project/examples/remove", {{"paths", {"images/train/dogs/b.jpg"}}});
  studio.Post("/api/project/examples/restore", json::object());
  EXPECT_TRUE(fs::exists(dogs / "b.jpg"));
  EXPECT_FALSE(fs::exists(dogs / "a.jpg"));

  // Its place taken meanwhile: restored beside the newcomer, which stays.
  velmtest::WriteFile(dogs / "a.jpg", "a newer a");
  const json beside = studio.Post("/api/project/examples/restore", json::object());
  // A free name is made by adding " (2)" before the extension.
  EXPECT_EQ(ByPath(beside)["images/train/dogs/a.jpg"]["to"], "images/train/dogs/a (2).jpg");
  EXPECT_EQ(velmtest::ReadFile(dogs / "a.jpg"), "a newer a");
  EXPECT_EQ(velmtest::ReadFile(dogs / "a (2).jpg"), "picture a");
}

// The trash keeps the original folder path, so a removal from a class renamed meanwhile cannot be
// restored and stays counted.
TEST(StudioEditing, ARemovalWhoseClassIsGoneStaysInTheTrash) {
  StudioFixture studio;
  studio.OpenProject();
  studio.Post("/api/project/examples/remove", {{"paths", {"images/train/dogs/1.png"}}});
  studio.Post("/api/project/classes/rename", {{"item", "ImageClasses/train/dogs"}, {"name", "hounds"}});
  const json stuck = studio.Post("/api/project/examples/restore", json::object());
  EXPECT_EQ(stuck["restored"], 0);
  // The restore still answers 200, with restored 0 and a per-file problem.
  EXPECT_THAT(stuck["files"][0]["problem"].get<std::string>(), HasSubstr("images/train/dogs is gone"));
  EXPECT_EQ(studio.Get("/api/project/trash")["lastRemoval"], 1);
  // With its class back under its name it comes back.
  studio.Post("/api/project/classes/rename", {{"item", "ImageClasses/train/hounds"}, {"name", "dogs"}});
  EXPECT_EQ(studio.Post("/api/project/examples/restore", json::object())["restored"], 1);
  EXPECT_EQ(velmtest::ReadFile(studio.Project() / "images/train/dogs/1.png"), "dog picture");
}

TEST(StudioEditing, ARecordThatPointsOutsideTheProjectRestoresNothingThere) {
  StudioFixture studio;
  studio.OpenProject();
  studio.Post("/api/project/examples/remove", {{"paths", {"images/train/dogs/1.png"}}});
  // The first removal's folder, named 000001; its record maps each "stored" name to the project
  // path it came "from".
  const fs::path removal = studio.Project() / kProjectTrash / "000001";
  // Rewrites the record so the stored file's way back leaves the project.
  velmtest::WriteFile(removal / "removed.json", R"({"files": [{"stored": "1", "from": "../../escaped.png"}]})");
  const json refused = studio.Post("/api/project/examples/restore", json::object());
  EXPECT_EQ(refused["restored"], 0);
  EXPECT_THAT(refused["files"][0]["problem"].get<std::string>(), HasSubstr("\"..\" is refused"));
  EXPECT_FALSE(fs::exists(studio.work / "escaped.png"));
  // The refused file stays in the trash under its stored name.
  EXPECT_EQ(velmtest::ReadFile(removal / "1"), "dog picture");
}

// Sets up a linked folder leading out of the project, a linked example pointing outside and one
// pointing inside, and then expects removal and move to answer each path list with the same
// status.
TEST(StudioEditing, OnlyExamplesOfClassesAreRemovedOrMoved) {
  StudioFixture studio;
  studio.OpenProject();
  const fs::path project = studio.Project();
  studio.work.Write("secret.txt", "SECRET");
  fs::create_directory_symlink(studio.work.Path(), project / "images/out");
  fs::create_symlink(studio.work / "secret.txt", project / "images/train/dogs/escape.jpg");
  fs::create_symlink(project / "index.html", project / "images/train/dogs/inside.jpg");
  studio.Post("/api/project/classes", {{"holder", "ImageClasses/train"}, {"name", "cats"}});

  struct Case {
    std::vector<std::string> paths;
    int status;
  };
  // Paths outside classes or leading out give 403, the in-project link 400, a missing file 404, a
  // repeated path 400, and the empty list 400; a good path paired with a bad one fails the whole
  // request.
  const Case cases[] = {
      {{"../secret.txt"}, 403},
      {{(studio.work / "secret.txt").string()}, 403},
      {{"images/train/dogs/../../../secret.txt"}, 403},
      {{"images/out/secret.txt"}, 403},
      {{"images/train/dogs/escape.jpg"}, 403},
      {{"images\\train\\dogs\\1.png"}, 403},
      {{"pwa.pwa"}, 403},
      {{"images/train/dogs"}, 403},
      {{"images/train/dogs/"}, 403},
      {{"images/train/dogs/inside.jpg"}, 400},
      {{"images/train/dogs/missing.jpg"}, 404},
      {{"images/train/dogs/1.png", "images/train/dogs/1.png"}, 400},
      {{"images/train/dogs/1.png", "../secret.txt"}, 403},
      {{}, 400},
  };
  for (const auto& [paths, status] : cases) {
    const std::string shown = json(paths).dump();
    EXPECT_EQ(
        studio.Client().Post("/api/project/examples/remove", json{{"paths", paths}}.dump(), "application/json")->status,
        status)
        << shown;
    EXPECT_EQ(studio.Client()
                  .Post("/api/project/examples/move", json{{"paths", paths}, {"to", "ImageClasses/train/cats"}}.dump(),
                        "application/json")
                  ->status,
              status)
        << shown;
  }
  // None of the refused requests touched the outside file, the fixture's example or the inside
  // link.
  EXPECT_EQ(velmtest::ReadFile(studio.work / "secret.txt"), "SECRET");
  EXPECT_TRUE(fs::exists(project / "images/train/dogs/1.png"));
  EXPECT_TRUE(fs::is_symlink(project / "images/train/dogs/inside.jpg"));
  // A file of the trash is no example to remove again or move.
  studio.Post("/api/project/examples/remove", {{"paths", {"images/train/dogs/1.png"}}});
  // The first removal's stored file is "1" in 000001, and it is refused as an example.
  studio.Post("/api/project/examples/remove", {{"paths", {".trash/000001/1"}}}, 403);
  // Examples go to classes only.
  velmtest::WriteFile(project / "images/train/dogs/a.jpg", "a");
  for (const std::string to : {"ImageClasses/train", "HTML"}) {
    // A class holder and a non-class item are wrong targets (400); an unknown or empty item is not
    // found (404).
    studio.Post("/api/project/examples/move", {{"paths", {"images/train/dogs/a.jpg"}}, {"to", to}}, 400);
  }
  for (const std::string to : {"ImageClasses/x", ""}) {
    studio.Post("/api/project/examples/move", {{"paths", {"images/train/dogs/a.jpg"}}, {"to", to}}, 404);
  }
  // None of the refused moves took the file.
  EXPECT_TRUE(fs::exists(project / "images/train/dogs/a.jpg"));
}

TEST(StudioEditing, MovesExamplesToAnotherClassUnderFreeNames) {
  StudioFixture studio;
  studio.OpenProject();
  studio.Post("/api/project/classes", {{"holder", "ImageClasses/train"}, {"name", "cats"}});
  const fs::path train = studio.Project() / "images/train";
  velmtest::WriteFile(train / "dogs/a.jpg", "dog a");
  velmtest::WriteFile(train / "cats/a.jpg", "cat a");
  const json moved = studio.Post(
      "/api/project/examples/move",
      {{"paths", {"images/train/dogs/a.jpg", "images/train/dogs/1.png"}}, {"to", "ImageClasses/train/cats"}});
  EXPECT_EQ(moved["moved"], 2);
  // The clash with cats/a.jpg is solved with " (2)"; 1.png moves under its own name.
  EXPECT_EQ(ByPath(moved)["images/train/dogs/a.jpg"]["to"], "images/train/cats/a (2).jpg");
  EXPECT_EQ(velmtest::ReadFile(train / "cats/a.jpg"), "cat a");
  EXPECT_EQ(velmtest::ReadFile(train / "cats/a (2).jpg"), "dog a");
  EXPECT_EQ(velmtest::ReadFile(train / "cats/1.png"), "dog picture");
  EXPECT_TRUE(Listed(studio, "images/train/dogs").empty());

  const json again = studio.Post("/api/project/examples/move",
                                 {{"paths", {"images/train/cats/a.jpg"}}, {"to", "ImageClasses/train/cats"}});
  // Moving into the class it is in already moves nothing and reports a problem for that file.
  EXPECT_EQ(again["moved"], 0);
  EXPECT_THAT(again["files"][0]["problem"].get<std::string>(), HasSubstr("in that class already"));
}

TEST(StudioEditing, ATextModulesDataFilesGoToTheTrashAndBackToo) {
  StudioFixture studio;
  testing::WriteChatFixtureProject(studio.work, "chat");
  studio.Post("/api/projects/open", {{"folder", (studio.work / "chat").string()}});
  // The data folder is read from the classes reply rather than assumed.
  const std::string folder = studio.Get("/api/project/classes")["dataFolder"]["folder"];
  const fs::path data = studio.work / "chat" / folder;
  ASSERT_TRUE(fs::exists(data / "ai.yml")) << folder;
  const std::string path = folder + "/ai.yml";
  EXPECT_EQ(studio.Post("/api/project/examples/remove", {{"paths", {path}}})["removed"], 1);
  EXPECT_FALSE(fs::exists(data / "ai.yml"));
  // A text module's data file can go to the trash but cannot be moved, answering 400.
  studio.Post("/api/project/examples/move", {{"paths", {path}}, {"to", "data/chatbot"}}, 400);
  EXPECT_EQ(studio.Post("/api/project/examples/restore", json::object())["restored"], 1);
  EXPECT_EQ(velmtest::ReadFile(data / "ai.yml"), "categories:\n- ai\n");
  // The project's descriptor is no data file.
  studio.Post("/api/project/examples/remove", {{"paths", {"pwa.pwa"}}}, 403);
}

TEST(StudioEditing, AThumbnailIsNotServedForAnotherPictureMovedIntoItsPlace) {
  StudioFixture studio;
  studio.OpenProject();
  studio.Post("/api/project/classes", {{"holder", "ImageClasses/train"}, {"name", "cats"}});
  const fs::path train = studio.Project() / "images/train";
  // Two files of one size and time at one path in turn: only the file tells them apart.
  velmtest::WriteFile(train / "cats/p.jpg", Picture());
  velmtest::WriteFile(train / "dogs/p.jpg", Picture());
  fs::last_write_time(train / "dogs/p.jpg", fs::last_write_time(train / "cats/p.jpg"));
  // The "version" of the only example in cats, which the page uses to tell pictures apart.
  const auto version = [&] {
    return studio.Get("/api/project/examples?folder=images/train/cats")["files"][0]["version"];
  };
  const json first = version();
  // Asking for the thumbnail fills the cache for this picture.
  ASSERT_EQ(studio.Client().Get("/api/project/thumbnail?path=images/train/cats/p.jpg")->status, 200);
  std::vector<fs::path> cached;
  // Polls every 10 ms for up to 200 rounds, so a cache file that appears after the response is
  // still found.
  for (int i = 0; i < 200 && cached.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (const auto& entry : fs::recursive_directory_iterator(studio.work / "cache/thumbnails")) {
      if (std::regex_match(entry.path().filename().string(), std::regex("[0-9a-f]{16}\\.jpg"))) {
        cached.push_back(entry.path());
      }
    }
  }
  ASSERT_EQ(cached.size(), 1u);
  // A marker body: if the server ever serves this cache entry again, the reply equals the marker.
  velmtest::WriteFile(cached[0], "the first picture's thumbnail");

  studio.Post("/api/project/examples/remove", {{"paths", {"images/train/cats/p.jpg"}}});
  // The dogs picture takes exactly the path, size and time the removed cats picture had.
  studio.Post("/api/project/examples/move",
              {{"paths", {"images/train/dogs/p.jpg"}}, {"to", "ImageClasses/train/cats"}});
  EXPECT_NE(version(), first) << "the page would keep the first picture's thumbnail";
  const auto thumbnail = studio.Client().Get("/api/project/thumbnail?path=images/train/cats/p.jpg");
  ASSERT_EQ(thumbnail->status, 200);
  EXPECT_NE(thumbnail->body, "the first picture's thumbnail");
}

TEST(StudioEditing, PngAndWebpPicturesComeInAsJpeg) {
  // Allows files up to 4 MiB instead of the fixture's 1 MiB default.
  StudioFixture studio(4u << 20);
  studio.OpenProject();
  const fs::path dogs = studio.Project() / "images/train/dogs";
  const auto reply = Upload(studio, "ImageClasses/train/dogs",
                            {{"shot.png", Png()},
                             {"Saved.WEBP", Webp()},
                             {"broken.png", "no picture"},
                             {"bomb.png", PngBomb()},
                             {"notes.txt", "text"}});
  ASSERT_EQ(reply->status, 200) << reply->body;
  const json report = json::parse(reply->body);
  // Only the PNG and the WebP come in; the broken PNG, the oversized one and the text file are
  // refused per file while the request still answers 200.
  EXPECT_EQ(report["imported"], 2);
  EXPECT_EQ(report["converted"], 2);
  std::map<std::string, json> files;
  for (const auto& file : report["files"]) files[file["name"]] = file;
  EXPECT_EQ(files["shot.jpg"]["convertedFrom"], "shot.png");
  // The stem keeps its case and only the extension becomes ".jpg", so "Saved.WEBP" is stored as
  // "Saved.jpg".
  EXPECT_EQ(files["Saved.jpg"]["convertedFrom"], "Saved.WEBP");
  // Each refusal names its file and why.
  EXPECT_THAT(files["broken.png"]["problem"].get<std::string>(), HasSubstr("not converted to JPEG"));
  EXPECT_THAT(files["bomb.png"]["problem"].get<std::string>(), HasSubstr("million pixels"));
  EXPECT_THAT(files["notes.txt"]["problem"].get<std::string>(), HasSubstr("*.jpg"));
  EXPECT_FALSE(fs::exists(dogs / "shot.png"));
  EXPECT_FALSE(fs::exists(dogs / "broken.png"));
  EXPECT_FALSE(fs::exists(dogs / "bomb.png"));

  for (const std::string name : {"shot.jpg", "Saved.jpg"}) {
    const std::string jpeg = velmtest::ReadFile(dogs / name);
    // Every JPEG starts with the FF D8 start-of-image marker followed by the FF of its next
    // marker.
    ASSERT_EQ(jpeg.substr(0, 3), "\xFF\xD8\xFF") << name;
    const auto picture = DecodeForThumbnail(jpeg, 1 << 20);
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(picture->width, kWidth);
    EXPECT_EQ(picture->height, kHeight);
    // Transparency over white; the halves keep their colours.
    const auto pixel = [&](int x, int y) { return &picture->pixels[(static_cast<std::size_t>(y) * kWidth + x) * 3]; };
    EXPECT_GT(pixel(10, 2)[1], 230) << name;
    EXPECT_GT(pixel(10, 20)[0], 200) << name;
    EXPECT_LT(pixel(10, 20)[2], 60) << name;
    EXPECT_GT(pixel(50, 20)[2], 200) << name;
  }

  // A converted name that another file of the upload has is refused, not lost.
  const auto twice = Upload(studio, "ImageClasses/train/dogs", {{"x.jpg", Picture()}, {"x.png", Png()}});
  EXPECT_EQ(twice->status, 400);
  EXPECT_THAT(twice->body, HasSubstr("x.png' was sent twice (as x.jpg)"));
}

}  // namespace
}  // namespace velmhost
