/*
 * Checks WriteFileAtomically and ReadWholeFile against a real folder. Each test gets a fresh
 * temporary folder from the AtomicFile fixture. Tests inspect the file's bytes, its permission
 * bits and the folder's full listing; the listing shows that no temporary file remains after
 * success or failure. UmaskScope and FileSizeLimitScope change process-wide settings for one
 * scope, so that permissions and write failures can be provoked. Errors are compared by their
 * message, which names the path and the system's reason.
 */
#include "foundation/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <vector>

#include "file_size_limit.h"
#include "support/messages.h"
#include "support/temp_dir.h"

namespace rxf {
namespace {

namespace fs = std::filesystem;

using test::ErrorText;

// A fresh folder per test, removed afterwards.
class AtomicFile : public ::testing::Test {
 protected:
  // The names are sorted so that listings compare equal regardless of directory iteration order.
  std::vector<std::string> Entries(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  static void Put(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }

  static std::string Get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  static fs::perms PermissionsOf(const fs::path& path) {
    // Masks the status down to permission bits, so that other status bits stay out of comparisons.
    return fs::status(path).permissions() & fs::perms::mask;
  }

  // temp_ is declared before folder_, so it is constructed first and folder_ can be initialised
  // from it.
  const test::TempDir temp_;
  const fs::path folder_ = temp_.Path();
};

// Sets the umask for one test and restores it.
class UmaskScope {
 public:
  // umask returns the previous mask, and the destructor restores it so later tests see the
  // original setting.
  explicit UmaskScope(mode_t mask) : old_(::umask(mask)) {}
  ~UmaskScope() { ::umask(old_); }

 private:
  mode_t old_;
};

using test::FileSizeLimitScope;

TEST_F(AtomicFile, NewFileHoldsTheContentWithDefaultPermissions) {
  // Under umask 022 a new file gets 0666 & ~022 = 0644. The content starts with a NUL to show that
  // writing does not stop there.
  const UmaskScope umask(022);
  const std::string content = std::string("a\0b", 3) + std::string(100000, 'x');
  WriteFileAtomically(folder_ / "order.rfo", content);
  EXPECT_EQ(Get(folder_ / "order.rfo"), content);
  EXPECT_EQ(PermissionsOf(folder_ / "order.rfo"), fs::perms(0644));
  EXPECT_EQ(Entries(folder_), std::vector<std::string>{"order.rfo"});
}

TEST_F(AtomicFile, NewFileHonoursTheUmask) {
  const UmaskScope umask(027);
  WriteFileAtomically(folder_ / "order.rfo", "x");
  EXPECT_EQ(PermissionsOf(folder_ / "order.rfo"), fs::perms(0640));
}

TEST_F(AtomicFile, ReplacingAFileTakesTheWholeNewContentAndKeepsItsPermissions) {
  const fs::path path = folder_ / "order.rfo";
  // The shorter new content must leave no tail of the old one. The old 0600 mode must carry over
  // instead of the umask default.
  Put(path, "a much longer old content");
  fs::permissions(path, fs::perms(0600));
  WriteFileAtomically(path, "new");
  EXPECT_EQ(Get(path), "new");
  EXPECT_EQ(PermissionsOf(path), fs::perms(0600));
  EXPECT_EQ(Entries(folder_), std::vector<std::string>{"order.rfo"});
}

TEST_F(AtomicFile, MissingFolderRaisesAndCreatesNothing) {
  const fs::path path = folder_ / "missing" / "order.rfo";
  EXPECT_EQ(ErrorText([&] { WriteFileAtomically(path, "x"); }),
            "Не удалось сохранить файл «" + path.string() + "»: No such file or directory");
  EXPECT_TRUE(Entries(folder_).empty());
}

TEST_F(AtomicFile, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  const fs::path path = folder_ / "order.rfo";
  Put(path, "old content");
  {
    // A 4096-byte file size limit makes the 65536-byte write fail with "File too large". The old
    // content must survive untouched.
    const FileSizeLimitScope limit(4096);
    EXPECT_EQ(ErrorText([&] { WriteFileAtomically(path, std::string(65536, 'n')); }),
              "Не удалось сохранить файл «" + path.string() + "»: File too large");
  }
  EXPECT_EQ(Get(path), "old content");
  EXPECT_EQ(Entries(folder_), std::vector<std::string>{"order.rfo"});
}

TEST_F(AtomicFile, DirectoryInPlaceOfTheFileStaysAndLeavesNoTemporary) {
  const fs::path path = folder_ / "order.rfo";
  fs::create_directory(path);
  Put(path / "inside", "kept");
  EXPECT_EQ(ErrorText([&] { WriteFileAtomically(path, "x"); }),
            "Не удалось сохранить файл «" + path.string() + "»: Is a directory");
  EXPECT_EQ(Get(path / "inside"), "kept");
  EXPECT_EQ(Entries(folder_), std::vector<std::string>{"order.rfo"});
}

TEST_F(AtomicFile, PathWithoutFileNameRaises) {
  // folder_ / "" ends in a separator and so names the folder itself, which makes the write fail
  // with "Is a directory".
  const fs::path path = folder_ / "";
  EXPECT_EQ(ErrorText([&] { WriteFileAtomically(path, "x"); }),
            "Не удалось сохранить файл «" + path.string() + "»: Is a directory");
  EXPECT_TRUE(Entries(folder_).empty());
}

TEST_F(AtomicFile, NameWithoutWindows1251FormIsShownWithQuestionMarks) {
  // 中 has no Windows-1251 form and appears as "?", while the Cyrillic folder name is shown as is.
  const fs::path path = folder_ / "нет" / "中.rfo";
  EXPECT_EQ(
      ErrorText([&] { WriteFileAtomically(path, "x"); }),
      "Не удалось сохранить файл «" + folder_.string() + "/нет/?.rfo»: No such file or directory");
}

TEST_F(AtomicFile, ReadReturnsEveryByte) {
  std::string content;
  // Because 7 is coprime to 256, i * 7 runs through every byte value, NUL included, over the
  // 200000 bytes.
  for (int i = 0; i < 200000; ++i)
    content += static_cast<char>(i * 7);
  Put(folder_ / "big.rfo", content);
  EXPECT_EQ(ReadWholeFile(folder_ / "big.rfo"), content);
  Put(folder_ / "empty.rfo", "");
  EXPECT_EQ(ReadWholeFile(folder_ / "empty.rfo"), "");
}

TEST_F(AtomicFile, ReadFailureRaisesNamingTheFile) {
  struct Case {
    const char* name;
    fs::path path;
    const char* reason;
  } cases[] = {
      {"missing", folder_ / "missing.rfo", "No such file or directory"},
      {"directory", folder_, "Is a directory"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorText([&] { ReadWholeFile(c.path); }),
              "Не удалось прочитать файл «" + c.path.string() + "»: " + c.reason)
        << c.name;
  }
}

}  // namespace
}  // namespace rxf
