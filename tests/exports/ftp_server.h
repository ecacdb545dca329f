// A real FTP server on 127.0.0.1 for the upload tests: Debian's pyftpdlib in a child process,
// serving a fresh folder on a port the system picks, stopped when the object goes. Users (password
// "secret"): "user" may do everything, "norename" may store and delete but not rename.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace rxf::test {

class FtpTestServer {
 public:
  // Serves root, which must exist, logging the sessions into log. Raises std::runtime_error when
  // the server does not start.
  FtpTestServer(const std::filesystem::path& root, const std::filesystem::path& log);
  ~FtpTestServer();
  FtpTestServer(const FtpTestServer&) = delete;
  FtpTestServer& operator=(const FtpTestServer&) = delete;

  int Port() const { return port_; }
  // The commands the server received so far, as it logged them ("CWD in", "STOR name~").
  std::vector<std::string> Commands() const;

 private:
  std::filesystem::path log_;
  pid_t pid_ = -1;
  int port_ = 0;
};

// A port on 127.0.0.1 where nothing listens.
int ClosedPort();

// A socket on 127.0.0.1 that takes connections (the system completes them) and never says a word.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  int Port() const { return port_; }

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace rxf::test
