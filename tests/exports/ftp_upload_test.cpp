// The upload against a real FTP server on the loopback address.
#include "exports/ftp_upload.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/temp_home.h"
#include "ftp_server.h"
#include "support/messages.h"

namespace rxf {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;
using std::chrono::steady_clock;

// Each of the three upload limits is two seconds.
constexpr TFtpLimits kShortLimits{seconds(2), seconds(2), seconds(2)};
// What a failure may take at most: its limit and the time to notice it, generously.
constexpr auto kNoticed = seconds(15);

// Every failure message begins with this sentence, so the cases give only what follows it.
const std::string kFailure = "Неудачная попытка отправки файла на сервер. ";

// Whether text is pattern, where "*" in the pattern stands for any text.
bool Matches(std::string_view text, std::string_view pattern) {
  const std::size_t star = pattern.find('*');
  if (star == std::string_view::npos)
    return text == pattern;
  if (!text.starts_with(pattern.substr(0, star)))
    return false;
  for (std::size_t from = star; from <= text.size(); ++from)
    if (Matches(text.substr(from), pattern.substr(star + 1)))
      return true;
  return false;
}

class FtpUploadTest : public TempHome {
 protected:
  FtpUploadTest() {
    // The server's root must exist before it starts, and the "in" folder is where uploads go.
    fs::create_directories(Remote() / "in");
    server_.emplace(Remote(), Home() / "ftp.log");
    Put(Local(), kContent);
  }

  fs::path Remote() const { return Home() / "remote"; }
  fs::path Local() const { return Home() / "Z0001.xml"; }

  // Host, port, user name, password and remote folder, in that order.
  TFtpAccount Account() const { return {"127.0.0.1", server_->Port(), "user", "secret", "in"}; }

  // The names in a remote folder.
  std::vector<std::string> RemoteNames(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file())
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The commands that change folders or files, in the order the server received them.
  std::vector<std::string> FileCommands() const {
    std::vector<std::string> commands;
    for (const std::string& command : server_->Commands())
      for (const char* verb :
           {"CWD", "TYPE", "STOR", "APPE", "RNFR", "RNTO", "DELE", "PASV", "EPSV"})
        if (command.starts_with(verb))
          commands.push_back(command);
    return commands;
  }

  // The failure's message in UTF-8, "no error" when the upload succeeded.
  std::string FailureOf(const TFtpAccount& account, steady_clock::duration& took) {
    const auto start = steady_clock::now();
    const std::string message =
        test::ErrorText([&] { UploadFile(Local(), "Z0001.xml", account, kShortLimits); });
    took = steady_clock::now() - start;
    return message;
  }

  const std::string kContent = "<?xml version=\"1.0\"?><Order Name=\"Петля\"/>";
  std::optional<test::FtpTestServer> server_;
};

// The file is stored under its name with a "~" added and renamed only afterwards, in ASCII type
// over an active data connection. The local file is left untouched.
TEST_F(FtpUploadTest, TheFileArrivesUnderItsNameAfterTheTemporaryOne) {
  UploadFile(Local(), "Z0001.xml", Account(), kShortLimits);
  EXPECT_EQ(RemoteNames(Remote() / "in"), std::vector<std::string>{"Z0001.xml"});
  EXPECT_EQ(Get(Remote() / "in" / "Z0001.xml"), kContent);
  EXPECT_EQ(FileCommands(), (std::vector<std::string>{"CWD in", "TYPE A", "STOR Z0001.xml~",
                                                      "RNFR Z0001.xml~", "RNTO Z0001.xml"}));
  const auto commands = server_->Commands();
  EXPECT_TRUE(std::any_of(commands.begin(), commands.end(), [](const std::string& c) {
    return c.starts_with("EPRT") || c.starts_with("PORT");
  })) << "the data connection is active";
  EXPECT_EQ(Get(Local()), kContent);
}

// The earlier remote file is longer, so any leftover tail would show in the content.
TEST_F(FtpUploadTest, AnEarlierFileOfTheNameIsReplaced) {
  Put(Remote() / "in" / "Z0001.xml", "old order, much longer than the new one ...............");
  UploadFile(Local(), "Z0001.xml", Account(), kShortLimits);
  EXPECT_EQ(Get(Remote() / "in" / "Z0001.xml"), kContent);
}

TEST_F(FtpUploadTest, CrLfLineEndsCrossTheWireOnce) {
  // In ASCII type the wire carries CR LF, which this server stores as its own LF. A CR LF sent as
  // CR CR LF would arrive as CR LF.
  Put(Local(), "line 1\r\nline 2\r\n");
  UploadFile(Local(), "Z0001.xml", Account(), kShortLimits);
  EXPECT_EQ(Get(Remote() / "in" / "Z0001.xml"), "line 1\nline 2\n");
  EXPECT_EQ(Get(Local()), "line 1\r\nline 2\r\n");
}

// An empty folder still sends CWD followed by a blank.
TEST_F(FtpUploadTest, AnEmptyFolderIsStillSentToTheServer) {
  TFtpAccount account = Account();
  account.Dir = "";
  UploadFile(Local(), "Z0001.xml", account, kShortLimits);
  EXPECT_EQ(FileCommands().front(), "CWD ");
  // This server takes an empty folder for the user's home.
  EXPECT_EQ(RemoteNames(Remote()), std::vector<std::string>{"Z0001.xml"});
}

// Each case must fail within kNoticed, leave the local file as it was and leave nothing in the
// remote folder. Port 0 passes the range check and fails at the connection. A folder holding CR LF
// is refused before it could add a second command.
TEST_F(FtpUploadTest, FailuresGiveTheSystemsMessageWithTheReasonAndLeaveTheLocalFile) {
  test::SilentServer silent;
  const int closed = test::ClosedPort();
  const auto with = [this](const std::function<void(TFtpAccount&)>& change) {
    TFtpAccount account = Account();
    change(account);
    return account;
  };
  struct Case {
    const char* name;
    TFtpAccount account;
    std::string reason;  // the text after the system's first sentence; "*" stands for any text
  };
  const std::string silentAt = "127.0.0.1:" + std::to_string(silent.Port());
  const std::string closedAt = "127.0.0.1:" + std::to_string(closed);
  const Case cases[] = {
      {"a wrong password", with([](TFtpAccount& a) { a.Password = "wrong"; }),
       "530 Authentication failed."},
      {"a missing folder", with([](TFtpAccount& a) { a.Dir = "missing"; }),
       "550 No such file or directory."},
      {"a refused rename", with([](TFtpAccount& a) { a.UserName = "norename"; }),
       "550 Not enough privileges."},
      {"a closed port", with([closed](TFtpAccount& a) { a.Port = closed; }),
       "Нет соединения с сервером FTP " + closedAt + " (Failed to connect to 127.0.0.1 port " +
           std::to_string(closed) + "*"},
      {"a server that accepts and says nothing",
       with([&silent](TFtpAccount& a) { a.Port = silent.Port(); }),
       "Нет соединения с сервером FTP " + silentAt + " (*time*)"},
      {"port 0", with([](TFtpAccount& a) { a.Port = 0; }),
       "Нет соединения с сервером FTP 127.0.0.1:0 (*"},
      {"a port above the range", with([](TFtpAccount& a) { a.Port = 65536; }),
       "Номер порта FTP 65536 вне допустимого диапазона 0..65535"},
      {"a negative port", with([](TFtpAccount& a) { a.Port = -1; }),
       "Номер порта FTP -1 вне допустимого диапазона 0..65535"},
      {"no server named", with([](TFtpAccount& a) { a.Host = ""; }),
       "Нет соединения с сервером FTP :" + std::to_string(server_->Port()) + " (*"},
      {"a folder that would add a command", with([](TFtpAccount& a) { a.Dir = "in\r\nDELE x"; }),
       "Папка FTP содержит управляющие символы"},
  };
  // All cases reuse the one local file, and each checks that the remote folder is empty
  // afterwards, so no case hides another's leftovers.
  for (const Case& c : cases) {
    steady_clock::duration took{};
    const std::string message = FailureOf(c.account, took);
    EXPECT_TRUE(Matches(message, kFailure + c.reason)) << c.name << ": " << message;
    EXPECT_LT(took, kNoticed) << c.name;
    EXPECT_EQ(Get(Local()), kContent) << c.name;
    EXPECT_TRUE(RemoteNames(Remote() / "in").empty()) << c.name << ": nothing stays on the server";
  }
}

// After the rename is refused the client changes to the folder again and deletes the temporary "~"
// file, and the Error still reaches the caller.
TEST_F(FtpUploadTest, AfterARefusedRenameTheTemporaryFileIsDeleted) {
  TFtpAccount account = Account();
  account.UserName = "norename";
  EXPECT_THROW(UploadFile(Local(), "Z0001.xml", account, kShortLimits), Error);
  EXPECT_EQ(FileCommands(),
            (std::vector<std::string>{"CWD in", "TYPE A", "STOR Z0001.xml~", "RNFR Z0001.xml~",
                                      "CWD in", "DELE Z0001.xml~"}));
  EXPECT_TRUE(RemoteNames(Remote() / "in").empty());
}

// A missing local file is reported with its name before any connection is made, so the server logs
// no command.
TEST_F(FtpUploadTest, AMissingLocalFileFailsBeforeConnecting) {
  fs::remove(Local());
  steady_clock::duration took{};
  const std::string message = FailureOf(Account(), took);
  EXPECT_TRUE(message.starts_with(kFailure)) << message;
  EXPECT_NE(message.find("Z0001.xml"), std::string::npos) << message;
  EXPECT_TRUE(server_->Commands().empty());
}

}  // namespace
}  // namespace rxf
