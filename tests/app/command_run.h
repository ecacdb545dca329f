// Runs the ramulex program as a caller would and collects its exit status and both streams.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_dir.h"

namespace rxf::test {

// status holds the exit code taken by WEXITSTATUS, out holds all that stdout gave, and err holds
// the whole of stderr as redirected to a file.
struct CommandRun {
  int status;
  std::string out;
  std::string err;
};

inline CommandRun Ramulex(const std::string& arguments) {
  const TempDir errFolder;
  const std::filesystem::path errFile = errFolder / "err";
  // The line goes through the shell, so arguments are pasted in as they are and may hold several
  // words. popen reads only stdout, so stderr goes to a file in a folder that is removed when the
  // function returns.
  const std::string command = std::string(RXF_RAMULEX) + " " + arguments + " 2>" + errFile.string();
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    out.append(buffer, n);
  // pclose waits for the program to end, so the stderr file is complete by the time it is read
  // below.
  const int status = WEXITSTATUS(pclose(pipe));
  std::ifstream errStream(errFile);
  std::string err((std::istreambuf_iterator<char>(errStream)), std::istreambuf_iterator<char>());
  return {status, out, err};
}

}  // namespace rxf::test
