#include "exports/file_viewer.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"

extern char** environ;

namespace rxf {

void OpenFileForViewing(const std::filesystem::path& file) {
  // A shell that starts the viewer in the background and ends at once: the viewer then belongs
  // to the system, and the short wait below collects only the shell. The file name travels as an
  // argument, never as shell text.
  // A name that starts with "-" would read as an option of xdg-open.
  const std::string name = (file.string().starts_with('-') ? "./" : "") + file.string();
  const char* argv[] = {"sh", "-c",         "xdg-open \"$1\" </dev/null >/dev/null 2>&1 &",
                        "sh", name.c_str(), nullptr};
  pid_t shell = 0;
  const int error =
      posix_spawnp(&shell, "sh", nullptr, nullptr, const_cast<char* const*>(argv), environ);
  if (error != 0)
    throw Error(std::string("Не удалось открыть файл «"_w) + PathForMessage(file) +
                std::string("» для просмотра: "_w) +
                Utf8ForMessage(std::generic_category().message(error)));
  int status = 0;
  while (waitpid(shell, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace rxf
