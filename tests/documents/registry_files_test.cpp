// The small files of the registry: the last order number, and order files moved into the archive
// or the recycle folder without ever replacing a file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "documents/last_order_no.h"
#include "documents/move_order_file.h"
#include "fixture.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/temp_home.h"
#include "support/messages.h"
#include "support/temp_dir.h"

namespace rxf {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::W;
using test::WriteBytes;

class LastOrderNo : public TempHome {};

// Each case gives the number written, the exact bytes the file must then hold and what reading it
// gives back. Every expected file is 31 bytes: a length byte, then 30 bytes of text padded with
// zero bytes.
TEST_F(LastOrderNo, FileHoldsTheLengthAndUpToThirtyBytes) {
  // A 35-character number keeps only its first 30 characters, so its length byte is 0x1E and the
  // five y's are lost. An empty number gives 31 zero bytes.
  struct Case {
    const char* name;
    std::string number;
    std::string bytes;
    std::string readBack;
  } cases[] = {
      {"short", "A-1",
       std::string("\x03"
                   "A-1") +
           std::string(27, '\0'),
       "A-1"},
      {"35 characters", std::string(30, 'x') + "yyyyy", "\x1E" + std::string(30, 'x'),
       std::string(30, 'x')},
      {"Cyrillic", W("З-1"), std::string("\x03") + W("З-1") + std::string(27, '\0'), W("З-1")},
      {"empty", "", std::string(31, '\0'), ""},
  };
  // The file sits directly in the folder whose text is passed, under the fixed name Ramulex.lon.
  const fs::path file = LastOrderNoFile(PathText(Home()));
  EXPECT_EQ(file, Home() / "Ramulex.lon");
  // The same file is written for every case. Each expected content is exactly 31 bytes, so a
  // shorter number leaves no tail of a longer one written before it; the empty case follows the
  // Cyrillic one.
  for (const auto& c : cases) {
    WriteLastOrderNo(file, c.number);
    EXPECT_EQ(ReadBytes(file), c.bytes) << c.name;
    EXPECT_EQ(ReadLastOrderNo(file), c.readBack) << c.name;
  }
}

TEST_F(LastOrderNo, BytesAfterTheNumberAreIgnoredAndAMissingFileReadsAsQuestionMarks) {
  const fs::path file = Home() / "Ramulex.lon";
  EXPECT_EQ(ReadLastOrderNo(file), "???");
  // The length byte says 2, so only "AB" is taken. The 28 'z' bytes fill the rest of the 30-byte
  // text, "beyond" lies past the 31 bytes the format uses, and both are ignored.
  WriteBytes(file,
             "\x02"
             "AB" +
                 std::string(28, 'z') + "beyond");
  EXPECT_EQ(ReadLastOrderNo(file), "AB");
  WriteLastOrderNo(Home() / "missing" / "Ramulex.lon", "A-1");  // no folder: nothing, no error
  EXPECT_FALSE(fs::exists(Home() / "missing"));
}

// Source writes an order file under Home()/Orders with the given content. Folder is a two-level
// target that no test creates before its first move, so the move has to make it.
class MoveOrderFileTest : public TempHome {
 protected:
  fs::path Source(const std::string& name, const std::string& content = "order") {
    const fs::path file = Home() / "Orders" / name;
    WriteBytes(file, content);
    return file;
  }
  fs::path Folder() const { return Home() / "Recycled" / "deep"; }
};

// Each target is the source's base name with the extension dropped and ".rfo" added. Dots left in
// the base and each listed sign become one underscore each, so "a(1)[2]{3}<4>" plus eleven more
// signs gives "a_1__2__3__4_" followed by eleven underscores. A name without an extension just
// gains ".rfo".
TEST_F(MoveOrderFileTest, TargetNamesAreTheCleanedBaseWithRfo) {
  struct Case {
    const char* source;
    const char* target;
  } cases[] = {
      {"X.RFO370", "X.rfo"},
      {"A.B.RFO370", "A_B.rfo"},
      {"a(1)[2]{3}<4>|!%',;`\"*?:.rfo370", "a_1__2__3__4____________.rfo"},
      {"noext", "noext.rfo"},
  };
  for (const auto& c : cases) {
    // The file's content is its own name, so reading the target shows which source it came from.
    const fs::path source = Source(c.source, c.source);
    const auto target = MoveOrderFile(source, Folder());
    ASSERT_TRUE(target.has_value()) << c.source;
    EXPECT_EQ(*target, Folder() / c.target) << c.source;
    EXPECT_EQ(ReadBytes(*target), c.source) << c.source;
    EXPECT_FALSE(fs::exists(source)) << c.source;
  }
}

// Upper- and lower-case extensions map to the same X.rfo, so the second move finds it taken and
// takes X~1. X~2, made by hand, is skipped rather than replaced, so the third move gets X~3, and
// every file keeps its content.
TEST_F(MoveOrderFileTest, TakenNamesGetTheNextFreeNumberAndNothingIsReplaced) {
  EXPECT_EQ(*MoveOrderFile(Source("X.RFO370", "first"), Folder()), Folder() / "X.rfo");
  EXPECT_EQ(*MoveOrderFile(Source("X.rfo370", "third"), Folder()), Folder() / "X~1.rfo");
  WriteBytes(Folder() / "X~2.rfo", "kept");
  EXPECT_EQ(*MoveOrderFile(Source("X.RFO370", "fourth"), Folder()), Folder() / "X~3.rfo");
  EXPECT_EQ(ReadBytes(Folder() / "X.rfo"), "first");
  EXPECT_EQ(ReadBytes(Folder() / "X~1.rfo"), "third");
  EXPECT_EQ(ReadBytes(Folder() / "X~2.rfo"), "kept");
  EXPECT_EQ(ReadBytes(Folder() / "X~3.rfo"), "fourth");
}

// X.rfo and X~1 to X~10000 all exist. The error names X~10000, the last name tried, and neither
// the source nor that file is changed.
TEST_F(MoveOrderFileTest, WhenEveryNumberIsTakenTheMoveFailsAndTheFileStays) {
  fs::create_directories(Folder());
  WriteBytes(Folder() / "X.rfo", "taken");
  for (int k = 1; k <= 10000; ++k)
    WriteBytes(Folder() / ("X~" + std::to_string(k) + ".rfo"), "taken");
  const fs::path source = Source("X.RFO370");
  EXPECT_EQ(test::ErrorText([&] { MoveOrderFile(source, Folder()); }),
            "Ошибка 17 переноса файла\r\n" + source.string() + "\r\nв " +
                (Folder() / "X~10000.rfo").string() + "!");
  EXPECT_EQ(ReadBytes(source), "order");
  EXPECT_EQ(ReadBytes(Folder() / "X~10000.rfo"), "taken");
}

TEST_F(MoveOrderFileTest, EmptyFolderDoesNothingAndAMissingFileFails) {
  const fs::path source = Source("X.RFO370");
  // An empty folder text means no move: no value comes back and the source stays where it was.
  EXPECT_FALSE(MoveOrderFile(source, "").has_value());
  EXPECT_TRUE(fs::exists(source));
  // A source that does not exist throws Error instead of returning no value.
  EXPECT_THROW(MoveOrderFile(Home() / "Orders" / "none.rfo370", Folder()), Error);
}

// The recycle folder on another file system: the file is copied, then removed, and still never
// replaces a file there.
TEST_F(MoveOrderFileTest, AcrossFileSystems) {
  // Compares the device numbers of Home() and /dev/shm. If /dev/shm is missing or on the same
  // device, no move across file systems can happen there, so the test is skipped.
  struct stat home {
  }, shm{};
  if (::stat("/dev/shm", &shm) != 0 || ::stat(Home().c_str(), &home) != 0 ||
      home.st_dev == shm.st_dev)
    GTEST_SKIP() << "no second file system at /dev/shm";
  const test::TempDir shmFolder("/dev/shm");
  const fs::path& other = shmFolder.Path();
  // The 100000 bytes and mode 0640 check that the copy carries the whole content and the
  // permission bits, not just the name.
  const std::string content(100000, 'o');
  const fs::path source = Source("X.RFO370", content);
  fs::permissions(source, fs::perms(0640));
  WriteBytes(other / "X.rfo", "kept");
  const auto target = MoveOrderFile(source, other);
  // Even on the copy path the existing X.rfo is kept and the file takes X~1.
  EXPECT_EQ(target, other / "X~1.rfo");
  EXPECT_EQ(ReadBytes(other / "X~1.rfo"), content);
  EXPECT_EQ(fs::status(other / "X~1.rfo").permissions() & fs::perms::mask, fs::perms(0640));
  EXPECT_EQ(ReadBytes(other / "X.rfo"), "kept");
  EXPECT_FALSE(fs::exists(source));
}

}  // namespace
}  // namespace rxf
