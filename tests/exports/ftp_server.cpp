/*
 * Runs a Python FTP server as a child process for the upload tests. The child prints its port on
 * the pipe that becomes its stdout, the constructor reads that port, and the destructor stops and
 * reaps the child. Commands() reads the server's log file after the fact. BoundSocket supplies
 * loopback sockets on system-chosen ports, which ClosedPort and SilentServer build on.
 */
#include "ftp_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

extern char** environ;

namespace rxf::test {

namespace {

// A TCP socket bound to 127.0.0.1 on a port the system picks.
int BoundSocket(int& port) {
  // The zeroed address has port 0, so bind lets the system pick a port, and getsockname then reads
  // it.
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("cannot bind a loopback socket");
  port = ntohs(address.sin_port);
  return fd;
}

}  // namespace

FtpTestServer::FtpTestServer(const std::filesystem::path& root, const std::filesystem::path& log)
    : log_(log) {
  int out[2];
  // O_CLOEXEC keeps the pipe out of other children. dup2 gives the child its own stdout copy
  // without that flag.
  if (::pipe2(out, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const std::string script = RXF_FTP_SERVER_SCRIPT;
  const std::string folder = root.string();
  const std::string logFile = log.string();
  const char* argv[] = {"python3", script.c_str(), folder.c_str(), logFile.c_str(), nullptr};
  const int spawned = posix_spawn(&pid_, "/usr/bin/python3", &actions, nullptr,
                                  const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  FILE* reader = ::fdopen(out[0], "r");
  // The first integer the child prints is taken as the port. On any failure a started child is
  // killed and reaped before throwing.
  if (spawned != 0 || reader == nullptr || std::fscanf(reader, "%d", &port_) != 1) {
    if (reader)
      std::fclose(reader);
    if (spawned == 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    throw std::runtime_error("the FTP test server did not start (/usr/bin/python3, pyftpdlib)");
  }
  std::fclose(reader);
}

std::vector<std::string> FtpTestServer::Commands() const {
  std::vector<std::string> commands;
  std::ifstream in(log_);
  // Log lines holding "] <- " record a received command, and the text after that marker is the
  // command.
  for (std::string line; std::getline(in, line);)
    if (const std::size_t arrow = line.find("] <- "); arrow != std::string::npos)
      commands.push_back(line.substr(arrow + 5));
  return commands;
}

FtpTestServer::~FtpTestServer() {
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

int ClosedPort() {
  int port = 0;
  ::close(BoundSocket(port));
  return port;
}

SilentServer::SilentServer() {
  socket_ = BoundSocket(port_);
  // Nothing ever calls accept. The system completes up to the backlog of connections, but no byte
  // is sent on them.
  if (::listen(socket_, 4) != 0)
    throw std::runtime_error("listen");
}

SilentServer::~SilentServer() {
  ::close(socket_);
}

}  // namespace rxf::test
