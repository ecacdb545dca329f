// An order file survives every failure: a full disk, a killed process, a partly read order written
// back, and damaged or foreign files, which the loader reports without crashing.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "documents/order.h"
#include "file_size_limit.h"
#include "fixture.h"
#include "foundation/cp1251.h"
#include "foundation/temp_home.h"
#include "support/messages.h"

namespace rxf {
namespace {

namespace fs = std::filesystem;
using test::Line;
using test::Messages;
using test::OrderFileBytes;
using test::Position;
using test::ReadBytes;
using test::WriteBytes;
using Kind = RecordingUi::Kind;

using test::FileSizeLimitScope;

// An order of count two-sash positions with two material lines each.
std::unique_ptr<TrxfOrder> OrderOfSize(int count, std::string_view orderNo) {
  auto order = std::make_unique<TrxfOrder>();
  order->OrderNo = orderNo;
  // The file grows with count. The fault tests use this to make a save big enough to pass the size
  // limit, or long enough to be killed part-way.
  for (int i = 0; i < count; ++i) {
    auto position = Position(std::to_string(i + 1), 1, "10", true);
    position->Flugel1->MatList.push_back(Line("A-100", 2.5f, "1.2345"));
    position->Flugel2->MatList.push_back(Line("B-200", 1, "5"));
    order->Add(std::move(position));
  }
  return order;
}

bool StartsWith(const std::string& text, std::string_view prefix) {
  // compare returns 0 only when the first prefix.size() characters of text equal prefix; a shorter
  // text never matches.
  return text.compare(0, prefix.size(), prefix) == 0;
}

// Each test works inside the TempHome folder given by Home(), so files never mix between tests.
class OrderFileFault : public TempHome {
 protected:
  fs::path File() const { return Home() / "order.rfo370"; }

  // Lists only regular files, so a test can check that a failed save leaves no other file beside
  // the order.
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Home()))
      if (entry.is_regular_file())
        names.push_back(entry.path().filename().string());
    return names;
  }

  // Loads the file and checks that a failure was reported with the order's load message.
  void ExpectFailureReported(const std::string& name) {
    RecordingUi ui;
    TrxfOrder order;
    const TLoadOutcome outcome = order.LoadFromFile(File(), ui);
    // A load that does not fail is accepted here, since damaged bytes may still load or stop. Only
    // failures must carry the load message and leave a partial order.
    if (outcome != TLoadOutcome::Failed)
      return;
    const auto errors = Messages(ui, Kind::Error);
    ASSERT_FALSE(errors.empty()) << name;
    EXPECT_TRUE(StartsWith(errors.back(), "Ошибка загрузки заказа!\r\n(")) << name;
    EXPECT_TRUE(order.IsPartial()) << name;
  }
};

TEST_F(OrderFileFault, SaveFailingHalfWayLeavesTheOldFileByteIdentical) {
  RecordingUi ui;
  ASSERT_TRUE(OrderOfSize(1, "OLD")->SaveToFile(File(), ui));
  const std::string before = ReadBytes(File());
  auto order = OrderOfSize(50, "NEW");
  {
    // The 4096-byte file size limit holds only inside this block, so the 50-position save fails
    // while the one-position file written before it stays.
    const FileSizeLimitScope fullDisk(4096);
    EXPECT_FALSE(order->SaveToFile(File(), ui));
  }
  EXPECT_EQ(ReadBytes(File()), before);
  // After the failed save, the order file is still the only file in the folder.
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"order.rfo370"});
  const auto errors = Messages(ui, Kind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(StartsWith(errors[0], "Ошибка сохранения заказа!\r\n(")) << errors[0];
}

TEST_F(OrderFileFault, ProcessKilledWhileSavingNeverLeavesATruncatedFile) {
  RecordingUi ui;
  auto small = OrderOfSize(1, "SMALL");
  auto large = OrderOfSize(300, "LARGE");
  ASSERT_TRUE(large->SaveToFile(File(), ui));
  const std::string largeBytes = ReadBytes(File());
  ASSERT_TRUE(small->SaveToFile(File(), ui));
  const std::string smallBytes = ReadBytes(File());
  // A fixed seed makes the kill delays the same on every run.
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child saves the large and small orders in turn forever and never returns to the test, so
    // the kill lands at any point of a save.
    if (pid == 0) {
      RecordingUi childUi;
      for (int save = 0;; ++save)
        (save % 2 ? small : large)->SaveToFile(File(), childUi);
    }
    // Waits between 0.5 and about 20.5 ms before killing the child.
    std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 20000));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    const std::string bytes = ReadBytes(File());
    // The file must hold one whole save or the other, never a mix or a cut.
    EXPECT_TRUE(bytes == smallBytes || bytes == largeBytes)
        << "round " << round << ": " << bytes.size() << " bytes";
  }
}

TEST_F(OrderFileFault, PartlyReadOrderIsNeverWrittenBackOverItsFile) {
  // The valid bytes come from a three-position save and feed the cut-short case.
  const std::string valid = ReadBytes([&] {
    RecordingUi ui;
    OrderOfSize(3, "N1")->SaveToFile(File(), ui);
    return File();
  }());
  // A newer version stops after its warning, a declined conversion stops too, and a file cut 100
  // bytes short fails. All three must leave a partial order.
  struct Case {
    const char* name;
    std::string bytes;
    bool answer;
    TLoadOutcome outcome;
  } cases[] = {
      {"newer version", OrderFileBytes("27.12.2019", "N1"), true, TLoadOutcome::Stopped},
      {"conversion cancelled", OrderFileBytes("01.01.2010", "N1"), false, TLoadOutcome::Stopped},
      {"damaged part-way", valid.substr(0, valid.size() - 100), true, TLoadOutcome::Failed},
  };
  for (const auto& c : cases) {
    WriteBytes(File(), c.bytes);
    // other.rfo370 is removed so that each case's save to it starts with no file there.
    fs::remove(Home() / "other.rfo370");
    RecordingUi ui;
    ui.SetAnswer(c.answer);
    TrxfOrder order;
    ASSERT_EQ(order.LoadFromFile(File(), ui), c.outcome) << c.name;
    EXPECT_TRUE(order.IsPartial()) << c.name;
    fs::create_directories(Home() / "sub");
    // The same file is named three ways: directly, through sub/.., and through a symlink. Every
    // save must be refused, so the refusal cannot depend on how the path is spelled.
    fs::create_symlink(File(), Home() / "link.rfo370");
    for (const fs::path& spelling :
         {File(), Home() / "sub" / ".." / "order.rfo370", Home() / "link.rfo370"}) {
      EXPECT_FALSE(order.SaveToFile(spelling, ui)) << c.name << " " << spelling;
      EXPECT_TRUE(StartsWith(Messages(ui, Kind::Error).back(), "Ошибка сохранения заказа!\r\n("))
          << c.name;
    }
    fs::remove(Home() / "link.rfo370");
    // The refused saves left the file's bytes as they were.
    EXPECT_EQ(ReadBytes(File()), c.bytes) << c.name;
    // Saving to a different file is allowed and clears the partial mark, after which saving there
    // again still works.
    EXPECT_TRUE(order.SaveToFile(Home() / "other.rfo370", ui)) << c.name;
    EXPECT_FALSE(order.IsPartial()) << c.name;
    EXPECT_TRUE(order.SaveToFile(Home() / "other.rfo370", ui)) << c.name;
  }
}

TEST_F(OrderFileFault, EveryTruncationFailsWithTheLoadMessage) {
  RecordingUi ui;
  auto order = OrderOfSize(1, "N1");
  order->Currencies = {{1, 1.0f}};
  order->Note = {"note"};
  ASSERT_TRUE(order->SaveToFile(File(), ui));
  const std::string whole = ReadBytes(File());
  // Every prefix, from empty up to one byte short, must fail with the load message. The currency
  // and note put those fields inside the cut range too.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    WriteBytes(File(), whole.substr(0, size));
    RecordingUi cutUi;
    TrxfOrder cut;
    ASSERT_EQ(cut.LoadFromFile(File(), cutUi), TLoadOutcome::Failed) << size << " bytes";
    EXPECT_TRUE(StartsWith(Messages(cutUi, Kind::Error).back(), "Ошибка загрузки заказа!\r\n("))
        << size << " bytes";
  }
}

// The stream only collects what it read past; the loader shows it, before the failure it led to.
TEST_F(OrderFileFault, TextCutByTheEndOfTheFileIsReportedBeforeTheLoadMessage) {
  RecordingUi ui;
  auto order = OrderOfSize(1, "N1");
  const std::string note(300, 'x');
  order->Note = {note};
  ASSERT_TRUE(order->SaveToFile(File(), ui));
  const std::string whole = ReadBytes(File());
  // Cuts the file 50 characters into the 300-character note, so the reader reaches the end of the
  // file inside a text.
  WriteBytes(File(), whole.substr(0, whole.find(note) + 50));
  RecordingUi cutUi;
  TrxfOrder cut;
  ASSERT_EQ(cut.LoadFromFile(File(), cutUi), TLoadOutcome::Failed);
  const std::vector<std::string> errors = Messages(cutUi, Kind::Error);
  // Expects exactly two errors: the stream's read error first, then the order's load message.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_TRUE(StartsWith(errors[0], "Ошибка чтения строки из потока!\r\nЗаказано: [")) << errors[0];
  EXPECT_TRUE(StartsWith(errors[1], "Ошибка загрузки заказа!\r\n(")) << errors[1];
}

TEST_F(OrderFileFault, RandomAndDamagedFilesNeverCrashTheLoader) {
  RecordingUi ui;
  ASSERT_TRUE(OrderOfSize(2, "N1")->SaveToFile(File(), ui));
  const std::string valid = ReadBytes(File());
  std::mt19937 random(2024);
  // Even rounds write up to 599 random bytes; odd rounds change 1 to 4 random bytes of a valid
  // file.
  for (int round = 0; round < 1000; ++round) {
    std::string bytes;
    if (round % 2 == 0) {
      bytes.resize(random() % 600);
      for (char& c : bytes)
        c = static_cast<char>(random());
    } else {
      bytes = valid;
      for (int flips = 1 + random() % 4; flips > 0; --flips)
        bytes[random() % bytes.size()] = static_cast<char>(random());
    }
    WriteBytes(File(), bytes);
    // Seed 2024 fixes every round, so a failure repeats with the same bytes.
    ExpectFailureReported("round " + std::to_string(round));
  }
}

}  // namespace
}  // namespace rxf
