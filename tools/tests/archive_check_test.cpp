/*
 * Tests CheckTemplateArchive against archives from two sources: the RawArchive builder, which can
 * set every header field by hand, and ZipWriter. Good archives must give no violations. Each
 * broken case changes one property of a good two-member archive and expects a violation naming the
 * member at fault. Sweeps over every truncation length and every flipped byte show that any damage
 * is reported.
 */
#include "archive_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "raw_zip.h"
#include "zip_writer.h"

namespace velmtools {
namespace {

using testing::RawArchive;
using testing::RawMember;

// Passes the buffer's exact size, so the checker cannot rely on bytes past the end.
std::vector<Violation> Check(const Bytes& bytes) { return CheckTemplateArchive(bytes.data(), bytes.size()); }

// Formats violations one per line, as "[member] message", for failure output and substring
// matching.
std::string Describe(const std::vector<Violation>& violations) {
  std::string text;
  for (const auto& v : violations) text += "[" + v.member + "] " + v.message + "\n";
  return text;
}

// The second member has 300 bytes of content and a path with several folders and an upper-case
// extension, both of which a good archive may have.
RawArchive TwoGoodMembers() {
  RawArchive archive;
  RawMember page;
  page.name = "index.html";
  RawMember picture;
  picture.name = "images/train/a/thumbnail.JPG";
  picture.content = Bytes(300, 7);
  archive.members = {page, picture};
  return archive;
}

TEST(ArchiveCheck, AcceptsWellFormedArchives) {
  EXPECT_THAT(Check(testing::Build(TwoGoodMembers())), ::testing::IsEmpty());

  // ZipWriter's own output must also pass the check, so the writer and the checker agree on the
  // template format.
  std::ostringstream out;
  ZipWriter writer(out);
  writer.Add("pwa.pwa", Bytes{'<', 'x', '/', '>'}, DosTimestamp{0x6000, 0x5221});
  writer.Add("model/qnet_model.js", Bytes(5000, 'q'), DosTimestamp{0x0001, 0x0021});
  writer.Finish();
  const std::string written = out.str();
  EXPECT_THAT(Check(Bytes(written.begin(), written.end())), ::testing::IsEmpty());
}

// Each case breaks a good archive in place and names the violation the report must contain.
struct BrokenCase {
  const char* title;
  std::function<void(RawArchive&)> breakIt;
  const char* member;   // who the report must name ("" for the archive)
  const char* message;  // part of the report
};

// Lets gtest print a case by its title in failure messages.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.title; }

class ArchiveCheckBroken : public ::testing::TestWithParam<BrokenCase> {};

// Any number of other violations may appear. The test needs just one whose member matches exactly
// and whose message contains the expected text.
TEST_P(ArchiveCheckBroken, ReportsTheViolationWithTheMemberName) {
  RawArchive archive = TwoGoodMembers();
  GetParam().breakIt(archive);
  const auto violations = Check(testing::Build(archive));
  bool found = false;
  for (const auto& v : violations) {
    if (v.member == GetParam().member && v.message.find(GetParam().message) != std::string::npos) found = true;
  }
  EXPECT_TRUE(found) << "expected [" << GetParam().member << "] " << GetParam().message << "\ngot:\n"
                     << Describe(violations);
}

// Most cases damage the second member, so a report that always named the first member would fail.
RawMember& Second(RawArchive& a) { return a.members[1]; }
const char* const kSecond = "images/train/a/thumbnail.JPG";

// The name generator uses each title as the test name, so titles must be unique and made only of
// letters, digits and underscores. In the not_utf8 case the member is named by its position,
// "central directory entry 2", because the name itself cannot be shown.
INSTANTIATE_TEST_SUITE_P(
    EachProperty, ArchiveCheckBroken,
    ::testing::Values(
        BrokenCase{"stored", [](RawArchive& a) { Second(a).method = 0; }, kSecond, "compression method 0"},
        BrokenCase{"descriptor",
                   [](RawArchive& a) {
                     // Sets the descriptor flag and has the builder write the descriptor the flag
                     // announces.
                     Second(a).flags = 0x0808;
                     Second(a).writeDataDescriptor = true;
                   },
                   kSecond, "data descriptor (flag bit 3)"},
        BrokenCase{"no_utf8_flag", [](RawArchive& a) { Second(a).flags = 0; }, kSecond, "UTF-8 name flag"},
        BrokenCase{"encrypted", [](RawArchive& a) { Second(a).flags = 0x0801; }, kSecond, "encrypted"},
        BrokenCase{"extra_field",
                   [](RawArchive& a) {
                     // Applies to the member's extra field, while the next case sets only the
                     // local header's copy, so each header's extra field is checked on its own.
                     Second(a).extra = Bytes{0x55, 0x54, 0, 0};
                   },
                   kSecond, "extra field of 4 bytes"},
        BrokenCase{"local_extra_only",
                   [](RawArchive& a) {
                     Second(a).localExtra = Bytes{0x55, 0x54, 0, 0};
                   },
                   kSecond, "local extra field of 4 bytes"},
        BrokenCase{"member_comment", [](RawArchive& a) { Second(a).comment = "hi"; }, kSecond, "member comment"},
        BrokenCase{"archive_comment", [](RawArchive& a) { a.comment = "made by hand"; }, "", "archive comment"},
        BrokenCase{"directory_entry",
                   [](RawArchive& a) {
                     // A name ending in "/" with no content. It is reported under its own name.
                     RawMember d;
                     d.name = "images/";
                     d.content = {};
                     a.members.push_back(d);
                   },
                   "images/", "directory entry"},
        BrokenCase{"backslash", [](RawArchive& a) { Second(a).name = "images\\train\\x.png"; }, "images\\train\\x.png",
                   "backslash"},
        BrokenCase{"leading_slash", [](RawArchive& a) { Second(a).name = "/etc/passwd"; }, "/etc/passwd",
                   "leading slash"},
        BrokenCase{"dot_dot", [](RawArchive& a) { Second(a).name = "images/../../x"; }, "images/../../x",
                   "'..' component"},
        BrokenCase{"not_utf8", [](RawArchive& a) { Second(a).name = "caf\xE9.txt"; }, "central directory entry 2",
                   "not valid UTF-8"},
        BrokenCase{"made_by_unix", [](RawArchive& a) { Second(a).versionMadeBy = 0x031E; }, kSecond,
                   "version made by 0x031E"},
        BrokenCase{"needed_45", [](RawArchive& a) { Second(a).versionNeeded = 45; }, kSecond, "version needed 45"},
        BrokenCase{"unix_attributes", [](RawArchive& a) { Second(a).externalAttributes = 0x81A40000; }, kSecond,
                   "external attributes 0x81A40000"},
        BrokenCase{"internal_attributes", [](RawArchive& a) { Second(a).internalAttributes = 1; }, kSecond,
                   "internal attributes"},
        BrokenCase{"duplicate", [](RawArchive& a) { Second(a).name = "index.html"; }, "index.html",
                   "duplicate member name"},
        BrokenCase{"local_name", [](RawArchive& a) { Second(a).localName = "other.JPG"; }, kSecond,
                   "local header name differs"},
        BrokenCase{"local_crc", [](RawArchive& a) { Second(a).localCrcOverride = 0x1234; }, kSecond,
                   "local header CRC differs"},
        BrokenCase{"wrong_crc", [](RawArchive& a) { Second(a).crcOverride = 0x1234; }, kSecond, "CRC mismatch"},
        BrokenCase{"bad_date",
                   [](RawArchive& a) { Second(a).date = static_cast<std::uint16_t>((41 << 9) | (13 << 5) | 1); },
                   kSecond, "invalid DOS date"},
        BrokenCase{"prefix", [](RawArchive& a) { a.prefix = Bytes(10, 0); }, "", "does not begin"}),
    [](const ::testing::TestParamInfo<BrokenCase>& p) { return std::string(p.param.title); });

// Checks every prefix shorter than the whole archive, from empty up to one byte short.
TEST(ArchiveCheck, EveryTruncationIsReportedWithoutReadingPastTheEnd) {
  const Bytes whole = testing::Build(TwoGoodMembers());
  for (std::size_t length = 0; length < whole.size(); ++length) {
    // A copy of exactly `length` bytes, so that sanitizers catch any overread.
    const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    // Each prefix must give at least one violation, not an empty report and not a crash.
    EXPECT_FALSE(Check(cut).empty()) << "truncated to " << length << " bytes";
  }
}

TEST(ArchiveCheck, EveryFlippedByteIsNoticed) {
  // Every byte of a template archive is either a checked field, cross-checked
  // between the two headers, or covered by a CRC.
  const Bytes whole = testing::Build(TwoGoodMembers());
  // Checks each position in turn against a fresh copy of the good archive.
  for (std::size_t at = 0; at < whole.size(); ++at) {
    Bytes changed = whole;
    // XOR with 0xFF changes every bit, so the byte always differs from its original value.
    changed[at] ^= 0xFF;
    EXPECT_FALSE(Check(changed).empty()) << "byte " << at << " flipped";
  }
}

TEST(ArchiveCheck, ReportsArchivesThatAreNotZip) {
  // Plain text with no ZIP structure at all.
  const Bytes text{'n', 'o', 't', ' ', 'a', ' ', 'z', 'i', 'p', ' ', 'f', 'i',
                   'l', 'e', ' ', 'a', 't', ' ', 'a', 'l', 'l', '!', '!'};
  EXPECT_THAT(Describe(Check(text)), ::testing::HasSubstr("no end of central directory record"));
  // A well-formed archive with zero members still fails the check.
  EXPECT_THAT(Describe(Check(testing::Build(RawArchive{}))), ::testing::HasSubstr("archive holds no members"));
}

TEST(ArchiveCheck, RejectsAMemberThatExpandsBeyondItsDeclaredSize) {
  RawArchive archive = TwoGoodMembers();
  // 100000 identical bytes, which deflate packs into a small stream.
  archive.members[0].content = Bytes(100000, 'a');
  Bytes bytes = testing::Build(archive);
  // Shrink the declared size in both headers: a decoder trusting the data
  // would write far more than the directory promised.
  const std::uint32_t declared = 10;
  const auto patch = [&](std::size_t at) {
    for (int i = 0; i < 4; ++i)
      bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(declared >> (8 * i));
  };
  // Offset 22 of the first local header is its uncompressed size: 4 for the signature, then 2 each
  // for version, flags, method, time and date, then 4 each for the CRC and the compressed size.
  patch(22);
  // The end record is 22 bytes. Each central entry has 46 fixed bytes plus its name, "index.html"
  // with 10 and the picture path with 28. Subtracting these from the end leaves the offset of the
  // first central entry.
  const std::size_t directory = bytes.size() - 22 - (46 + 10) - (46 + 28);
  // Offset 24 of a central entry is its uncompressed size. Patching both headers keeps them in
  // agreement, so only decoding against the declared size can notice.
  patch(directory + 24);
  EXPECT_THAT(Describe(Check(bytes)),
              ::testing::HasSubstr("[index.html] deflate data is corrupt or longer than its declared size"));
}

}  // namespace
}  // namespace velmtools
