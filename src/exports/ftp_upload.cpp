#include "exports/ftp_upload.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "foundation/atomic_file.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "foundation/text.h"

namespace rxf {

namespace {

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;
using CommandList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

std::string Failure(std::string_view reason) {
  return std::string("Неудачная попытка отправки файла на сервер. "_w) + std::string(reason);
}

void RequireRangedPort(std::int32_t port) {
  if (port < 0 || port > 65535)
    throw Error(Failure(FormatWith(
        InvariantFormats(), "Номер порта FTP %d вне допустимого диапазона 0..65535"_w, {port})));
}

// A CR or LF inside a text would end the command that carries it and start another.
void RequireCommandText(std::string_view what, std::string_view text) {
  const bool control = std::any_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
  if (control)
    throw Error(
        Failure(FormatWith(InvariantFormats(), "%s FTP содержит управляющие символы"_w, {what})));
}

// What the session showed of the server, from the commands sent and the replies read.
struct Transcript {
  std::string lastCommand;
  std::string lastReply;  // the final line of the last reply
  int lastCode = 0;
  bool loggedIn = false;
  // curl keeps only the first error text of a transfer, and in active mode it records a harmless
  // notice about the data connection's address once the data command is sent: from then on its
  // text is no longer the reason of a failure.
  bool dataCommandSent = false;
  bool stored = false;  // the server confirmed the STOR
};

bool IsFinalReplyLine(std::string_view line) {
  return line.size() >= 4 &&
         std::all_of(line.begin(), line.begin() + 3, [](char c) { return c >= '0' && c <= '9'; }) &&
         line[3] == ' ';
}

void RecordCommand(Transcript& transcript, std::string_view line) {
  const std::string command(line.substr(0, line.find(' ')));
  transcript.lastCommand = AnsiUpperCase(command);
  if (transcript.lastCommand == "EPRT" || transcript.lastCommand == "PORT")
    transcript.dataCommandSent = true;
}

void RecordReply(Transcript& transcript, std::string_view line) {
  if (!IsFinalReplyLine(line))
    return;
  transcript.lastReply = line;
  transcript.lastCode = std::stoi(std::string(line.substr(0, 3)));
  if (transcript.lastCode == 230)
    transcript.loggedIn = true;
  if (transcript.lastCode == 226 && transcript.lastCommand == "STOR")
    transcript.stored = true;
}

int OnSessionText(CURL*, curl_infotype type, char* data, size_t size, void* user) {
  if (type != CURLINFO_HEADER_OUT && type != CURLINFO_HEADER_IN)
    return 0;
  auto& transcript = *static_cast<Transcript*>(user);
  std::string_view text(data, size);
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.ends_with('\r'))
      line.remove_suffix(1);
    if (type == CURLINFO_HEADER_OUT)
      RecordCommand(transcript, line);
    else
      RecordReply(transcript, line);
  }
  return 0;
}

// The bytes curl is given in ASCII mode: it turns every LF into CR LF on the wire, so a CR LF of
// the file is handed over as a bare LF to reach the wire once, not as CR CR LF.
struct UploadSource {
  explicit UploadSource(std::string_view content)
      : bytes(ReplaceText(content, "\r\n", "\n", false, false)) {}
  std::string bytes;
  std::size_t sent = 0;
};

size_t ReadUpload(char* buffer, size_t size, size_t count, void* user) {
  auto& source = *static_cast<UploadSource*>(user);
  const std::size_t n = std::min(size * count, source.bytes.size() - source.sent);
  std::memcpy(buffer, source.bytes.data() + source.sent, n);
  source.sent += n;
  return n;
}

std::string ClientText(std::string_view text) {
  return Utf8ForMessage(text);
}

// The server address as a URL takes it: an IPv6 address in brackets.
std::string UrlHost(std::string_view host) {
  const std::string text = Cp1251ToUtf8(host);
  if (text.find(':') != std::string::npos && !text.starts_with('['))
    return "[" + text + "]";
  return text;
}

[[noreturn]] void ThrowNotConnected(const TFtpAccount& account, std::string_view clientText) {
  throw Error(Failure(FormatWith(InvariantFormats(), "Нет соединения с сервером FTP %s:%d (%s)"_w,
                                 {account.Host, account.Port, ClientText(clientText)})));
}

// The server's address with path as the file part ("/" for none), or Error when curl refuses
// the address.
UrlHandle SessionUrl(const TFtpAccount& account, std::string_view path) {
  UrlHandle url(curl_url(), &curl_url_cleanup);
  if (!url)
    throw Error(Failure("curl_url"));
  const std::string port = std::to_string(account.Port);
  const std::string host = UrlHost(account.Host);
  for (const auto& [part, value, flags] :
       {std::tuple{CURLUPART_SCHEME, std::string("ftp"), 0u}, std::tuple{CURLUPART_HOST, host, 0u},
        std::tuple{CURLUPART_PORT, port, 0u},
        std::tuple{CURLUPART_PATH, "/" + std::string(path), unsigned{CURLU_URLENCODE}}}) {
    const CURLUcode code = curl_url_set(url.get(), part, value.c_str(), flags);
    if (code != CURLUE_OK)
      ThrowNotConnected(account, curl_url_strerror(code));
  }
  return url;
}

CommandList Commands(const std::vector<std::string>& commands) {
  curl_slist* list = nullptr;
  for (const std::string& command : commands) {
    curl_slist* longer = curl_slist_append(list, command.c_str());
    if (longer == nullptr) {
      curl_slist_free_all(list);
      throw Error(Failure("curl_slist_append"));
    }
    list = longer;
  }
  return CommandList(list, &curl_slist_free_all);
}

// One FTP session of curl with the account, the limits, active mode and ASCII type.
class Session {
 public:
  Session(const TFtpAccount& account, const TFtpLimits& limits, std::string_view path)
      : account_(account),
        url_(SessionUrl(account, path)),
        curl_(curl_easy_init(), &curl_easy_cleanup),
        before_(nullptr, &curl_slist_free_all),
        after_(nullptr, &curl_slist_free_all) {
    if (!curl_)
      throw Error(Failure("curl_easy_init"));
    errorText_[0] = '\0';
    CURL* c = curl_.get();
    curl_easy_setopt(c, CURLOPT_CURLU, url_.get());
    curl_easy_setopt(c, CURLOPT_USERNAME, account.UserName.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, account.Password.c_str());
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 1L);
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.Connect.count()));
    curl_easy_setopt(c, CURLOPT_ACCEPTTIMEOUT_MS, static_cast<long>(limits.Connect.count() * 1000));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     static_cast<long>(limits.Response.count()));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.Stall.count()));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, OnSessionText);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &transcript_);
  }

  // Commands sent after the login, before the transfer, and after it.
  void SetCommands(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    before_ = Commands(before);
    after_ = Commands(after);
    curl_easy_setopt(curl_.get(), CURLOPT_QUOTE, before_.get());
    curl_easy_setopt(curl_.get(), CURLOPT_POSTQUOTE, after_.get());
  }

  // Stores the content under the path's name.
  void SetUpload(UploadSource& source) {
    curl_easy_setopt(curl_.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl_.get(), CURLOPT_READFUNCTION, ReadUpload);
    curl_easy_setopt(curl_.get(), CURLOPT_READDATA, &source);
  }

  // Only the commands: no transfer.
  void SetNoTransfer() { curl_easy_setopt(curl_.get(), CURLOPT_NOBODY, 1L); }

  // Runs the session; nullopt when it succeeded, else the reason for the user.
  std::optional<std::string> Run() {
    const CURLcode code = curl_easy_perform(curl_.get());
    if (code == CURLE_OK)
      return std::nullopt;
    if (transcript_.lastCode >= 400)
      return ClientText(transcript_.lastReply);
    const bool ownText = errorText_[0] != '\0' && !transcript_.dataCommandSent;
    const std::string clientText = ownText ? errorText_ : curl_easy_strerror(code);
    if (!transcript_.loggedIn)
      ThrowNotConnected(account_, clientText);
    return ClientText(clientText);
  }

  const Transcript& Seen() const { return transcript_; }

 private:
  const TFtpAccount& account_;
  UrlHandle url_;
  EasyHandle curl_;
  CommandList before_;
  CommandList after_;
  Transcript transcript_;
  char errorText_[CURL_ERROR_SIZE];
};

void RemoveLeftover(const TFtpAccount& account, const TFtpLimits& limits,
                    const std::string& leftover) {
  try {
    Session session(account, limits, "");
    session.SetCommands({"CWD " + account.Dir, "DELE " + leftover}, {});
    session.SetNoTransfer();
    session.Run();
  } catch (const Error&) {
    // Where the server does not allow it, the "~" file stays; the failure is reported already.
  }
}

void InitCurlOnce() {
  static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (init != CURLE_OK)
    throw Error(Failure(curl_easy_strerror(init)));
}

}  // namespace

std::string_view FtpUploadDone() {
  return "Заявка сохранена на сервер FTP."_w;
}

void UploadFile(const std::filesystem::path& file, std::string_view remoteName,
                const TFtpAccount& account, const TFtpLimits& limits) {
  RequireRangedPort(account.Port);
  RequireCommandText("Сервер"_w, account.Host);
  RequireCommandText("Имя пользователя"_w, account.UserName);
  RequireCommandText("Пароль"_w, account.Password);
  RequireCommandText("Папка"_w, account.Dir);
  RequireCommandText("Имя файла"_w, remoteName);
  InitCurlOnce();
  std::string content;
  try {
    content = ReadWholeFile(file);
  } catch (const Error& e) {
    throw Error(Failure(e.what()));
  }
  const std::string name(remoteName);
  const std::string partial = name + "~";
  UploadSource source(content);
  Session session(account, limits, partial);
  session.SetCommands({"CWD " + account.Dir}, {"RNFR " + partial, "RNTO " + name});
  session.SetUpload(source);
  const auto failure = session.Run();
  if (!failure)
    return;
  if (session.Seen().stored)
    RemoveLeftover(account, limits, partial);
  throw Error(Failure(*failure));
}

}  // namespace rxf
