/*
 * Tests for the path helpers on stored Windows-1251 text. ExtractFilePart picks folder, name and
 * extension from text split at either slash. TrimPath tidies a folder, and MakeRelativePath and
 * ExpandPath convert between absolute and %-relative forms. LocateFile and ExpandStoredPath map
 * stored text onto a real folder made by the PathOnDisk fixture, matching each component
 * regardless of case.
 */
#include "foundation/paths.h"

#include <gtest/gtest.h>

#include <fstream>

#include "foundation/cp1251.h"
#include "support/temp_dir.h"

namespace rxf {
namespace {

namespace fs = std::filesystem;

TEST(Path, ExtractFilePartCombinesTheChosenParts) {
  struct Case {
    const char* name;
    std::string fileName;
    bool withPath, withName, withExt;
    std::string part;
  } cases[] = {
      {"everything", "C:\\Data\\a.b.rfo", true, true, true, "C:\\Data\\a.b.rfo"},
      {"without extension", "C:\\Data\\a.b.rfo", true, true, false, "C:\\Data\\a.b"},
      {"folder", "C:\\Data\\a.b.rfo", true, false, false, "C:\\Data\\"},
      {"folder and extension", "C:\\Data\\a.b.rfo", true, false, true, ""},
      {"name and extension", "C:\\Data\\a.b.rfo", false, true, true, "a.b.rfo"},
      {"name", "C:\\Data\\a.b.rfo", false, true, false, "a.b"},
      {"extension", "C:\\Data\\a.b.rfo", false, false, true, ".rfo"},
      {"nothing", "C:\\Data\\a.b.rfo", false, false, false, ""},
      {"slash separators", "/home/u/x.rfo", true, false, false, "/home/u/"},
      {"mixed separators", "C:\\Data/sub\\x.rfo", false, true, false, "x"},
      {"full stop in a folder only", "C:\\v1.2\\readme", false, true, true, "readme"},
      {"no extension", "C:\\v1.2\\readme", false, false, true, ""},
      {"no folder", "x.rfo", true, true, false, "x"},
  };
  // Folder with extension but no name gives empty text rather than the two joined. The extension
  // is only the text after the last full stop of the last component, so a full stop inside a
  // folder name yields none.
  for (const auto& c : cases)
    EXPECT_EQ(ExtractFilePart(c.fileName, c.withPath, c.withName, c.withExt), c.part) << c.name;
}

TEST(Path, TrimPathDropsBlanksAndOneClosingSeparator) {
  EXPECT_EQ(TrimPath(" C:\\Data\\ "), "C:\\Data");
  // Only one closing separator is dropped: "/home/u//" keeps one slash.
  EXPECT_EQ(TrimPath("/home/u//"), "/home/u/");
  EXPECT_EQ(TrimPath("/home/u"), "/home/u");
  EXPECT_EQ(TrimPath(""), "");
}

TEST(Path, RelativeFormRoundTripsThroughExpandPath) {
  struct Case {
    const char* name;
    std::string base, path, stored, expanded;
  } cases[] = {
      {"under the base", "C:\\Data\\Orders", "c:\\data\\orders\\sub\\x.rfo370", "%SUB\\X.RFO370",
       "C:\\DATA\\ORDERS\\SUB\\X.RFO370"},
      {"another drive", "C:\\Data\\Orders", "d:\\data\\orders\\x.rfo370",
       "D:\\DATA\\ORDERS\\X.RFO370", "D:\\DATA\\ORDERS\\X.RFO370"},
      {"sibling with a longer name", "C:\\Data\\Orders", "C:\\Data\\Orders2\\x.rfo370",
       "C:\\DATA\\ORDERS2\\X.RFO370", "C:\\DATA\\ORDERS2\\X.RFO370"},
      {"already relative", "C:\\Data\\Orders", "%sub\\x.rfo370", "%SUB\\X.RFO370",
       "C:\\DATA\\ORDERS\\SUB\\X.RFO370"},
      {"Cyrillic names", std::string("C:\\Данные"_w), std::string("c:\\данные\\Заказ.rfo370"_w),
       std::string("%ЗАКАЗ.RFO370"_w), std::string("C:\\ДАННЫЕ\\ЗАКАЗ.RFO370"_w)},
  };
  // The stored form is upper-cased. A path under the base becomes % plus the rest. A path on
  // another drive, or a sibling whose name only begins with the base text, stays absolute.
  // ExpandPath puts the upper-cased base back in place of the %.
  for (const auto& c : cases) {
    EXPECT_EQ(MakeRelativePath(c.base, c.path), c.stored) << c.name;
    EXPECT_EQ(ExpandPath(c.base, c.stored), c.expanded) << c.name;
  }
}

TEST(Path, MakeRelativePathTakesEitherSeparator) {
  struct Case {
    const char* name;
    std::string base, path, stored;
  } cases[] = {
      {"slash base and path", "/home/u/Orders", "/home/u/Orders/sub/x.rfo370", "%SUB/X.RFO370"},
      {"slash base, backslash path", "/home/u/Orders", "\\home\\u\\Orders\\sub\\x", "%SUB\\X"},
      {"backslash base, slash path", "C:\\Data", "C:/Data/sub/x", "%SUB/X"},
      {"base with closing separator", "C:\\Data\\", "C:\\Data\\x", "%X"},
      {"the base itself", "C:\\Data", "C:\\Data", "C:\\DATA"},
      {"empty base", "", "/home/u/x", "/HOME/U/X"},
  };
  // Either separator matches in either text, and the rest keeps its own separators. The base
  // itself and an empty base give the upper-cased path, not a bare %.
  for (const auto& c : cases)
    EXPECT_EQ(MakeRelativePath(c.base, c.path), c.stored) << c.name;
}

TEST(Path, ExpandPathKeepsTheStoredTextForm) {
  // The base is joined to the rest with a backslash even when both use slashes, so mixed
  // separators result; an absolute stored path is only upper-cased.
  EXPECT_EQ(ExpandPath("/home/u/Orders", "%sub/x"), "/HOME/U/ORDERS\\SUB/X");
  EXPECT_EQ(ExpandPath("C:\\Data", "d:\\x"), "D:\\X");
}

// A folder of files named in mixed case, removed afterwards.
class PathOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // Files in mixed case, one with a Cyrillic name, so that lookups spelled in another case have
    // something to match.
    fs::create_directories(root_ / "Sub");
    Touch(root_ / "Sub" / "x.rfo370");
    Touch(root_ / "Заказ.rfo370");
  }
  static void Touch(const fs::path& file) { std::ofstream(file) << "x"; }
  // The folder as stored text: its UTF-8 name in Windows-1251.
  std::string StoredRoot() const { return Utf8ToCp1251(root_.string()); }

  // temp_ is declared before root_ so that it is constructed first; root_ is initialised from its
  // path.
  const test::TempDir temp_;
  const fs::path root_ = temp_.Path();
};

TEST_F(PathOnDisk, LocateFileMatchesEveryComponentIgnoringCase) {
  struct Case {
    const char* name;
    std::string path;
    fs::path found;
  } cases[] = {
      {"exact", StoredRoot() + "/Sub/x.rfo370", root_ / "Sub" / "x.rfo370"},
      {"upper-cased, backslashes", AnsiUpperCase(StoredRoot() + "\\SUB\\X.RFO370"),
       root_ / "Sub" / "x.rfo370"},
      {"Cyrillic name", StoredRoot() + std::string("/ЗАКАЗ.RFO370"_w), root_ / "Заказ.rfo370"},
      {"folder with closing separator", StoredRoot() + "/sub/", root_ / "Sub"},
  };
  for (const auto& c : cases) {
    // A folder written with a closing separator still resolves, to the folder itself.
    const std::optional<fs::path> found = LocateFile(c.path);
    ASSERT_TRUE(found.has_value()) << c.name;
    EXPECT_EQ(*found, c.found) << c.name;
  }
}

TEST_F(PathOnDisk, LocateFileFindsNothingForMissingNames) {
  EXPECT_FALSE(LocateFile(StoredRoot() + "/SUB/Y.RFO370"));
  EXPECT_FALSE(LocateFile(StoredRoot() + "/NONE/X.RFO370"));
  // A component that is a file cannot be walked into, so any name after it finds nothing.
  EXPECT_FALSE(LocateFile(StoredRoot() + "/SUB/X.RFO370/MORE"));
  EXPECT_FALSE(LocateFile(""));
}

TEST_F(PathOnDisk, LocateFilePrefersTheExactNameAmongCaseVariants) {
  // Two more case variants of x.rfo370 in the same folder.
  Touch(root_ / "Sub" / "X.rfo370");
  Touch(root_ / "Sub" / "X.RFO370");
  // An exact spelling wins over its case variants.
  EXPECT_EQ(LocateFile(StoredRoot() + "/Sub/x.rfo370"), root_ / "Sub" / "x.rfo370");
  EXPECT_EQ(LocateFile(StoredRoot() + "/Sub/X.RFO370"), root_ / "Sub" / "X.RFO370");
  // No exact name: the first in name order, whatever the directory's order.
  EXPECT_EQ(LocateFile(StoredRoot() + "/Sub/x.Rfo370"), root_ / "Sub" / "X.RFO370");
}

TEST_F(PathOnDisk, ExpandStoredPathFindsTheFileUnderTheBase) {
  struct Case {
    const char* name;
    std::string stored;
    fs::path expanded;
  } cases[] = {
      {"relative", "%SUB\\X.RFO370", root_ / "Sub" / "x.rfo370"},
      {"relative Cyrillic", std::string("%ЗАКАЗ.RFO370"_w), root_ / "Заказ.rfo370"},
      {"absolute", AnsiUpperCase(StoredRoot() + "\\SUB\\X.RFO370"), root_ / "Sub" / "x.rfo370"},
      {"missing, relative", "%SUB\\NEW.RFO370", root_ / "Sub" / "NEW.RFO370"},
      {"missing, under a missing folder", "%NEW\\A.RFO370", root_ / "NEW" / "A.RFO370"},
      {"missing, rooted rest stays under the base", "%\\NEW.RFO370", root_ / "NEW.RFO370"},
      {"missing, absolute", "\\NONE\\A.RFO370", fs::path("/NONE/A.RFO370")},
  };
  // Missing files still get a path. The stored text below the base is kept as written, upper case
  // and all, under the real folder, and a rest that begins with a separator still stays under the
  // base. A missing absolute path keeps its upper-cased components with its backslashes turned
  // into slashes.
  for (const auto& c : cases)
    EXPECT_EQ(ExpandStoredPath(root_, c.stored), c.expanded) << c.name;
}

}  // namespace
}  // namespace rxf
