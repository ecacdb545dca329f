// Sending an export file to a supplier's FTP server so that readers there never see half of it:
// the file is stored under its name with "~" appended and then renamed to its name.
//
// One session: connect and log in; CWD with the folder exactly as configured (an empty folder
// too: "CWD " with nothing after it); STOR of NAME~, a fresh file; RNFR NAME~ and RNTO NAME; QUIT.
// The data connection is active (the server connects back) and the type is ASCII: the file's
// CR LF line ends go out as they are, since ASCII type wants CR LF on the wire. Texts are sent as
// their Windows-1251 bytes. No proxy is used.
//
// Time limits, so that an unreachable or silent server never holds the caller for long: see
// TFtpLimits. Blocks the calling thread until the session ends.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace rxf {

// The settings' FTP account (Windows-1251 texts).
struct TFtpAccount {
  std::string Host;
  std::int32_t Port = 21;
  std::string UserName;
  std::string Password;
  std::string Dir;  // the remote folder, sent as it is
};

struct TFtpLimits {
  // Connecting, the server's greeting and the login; also the server's connection back for the
  // data in active mode.
  std::chrono::seconds Connect{15};
  // Any later reply of the server.
  std::chrono::seconds Response{30};
  // A transfer that moves no byte for this long is abandoned.
  std::chrono::seconds Stall{30};
};

// "Заявка сохранена на сервер FTP.": the upload succeeded.
std::string_view FtpUploadDone();

// Uploads the file as remoteName (a name without a folder). Every failure raises Error with
// "Неудачная попытка отправки файла на сервер. " followed by the reason: the server's refusing
// reply ("550 ..."), or the client's own text, which a failure before the login completed
// wraps as "Нет соединения с сервером FTP host:port (...)". A port outside 0 to 65535 and texts
// holding control characters (which would end an FTP command early) fail before connecting. When
// the rename is refused, the "~" file is deleted from the server where the server allows it. The
// local file is only read.
void UploadFile(const std::filesystem::path& file, std::string_view remoteName,
                const TFtpAccount& account, const TFtpLimits& limits = {});

}  // namespace rxf
