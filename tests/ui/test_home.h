// A test's own per-user folders: XDG_CONFIG_HOME and XDG_DATA_HOME point into a fresh temporary
// folder for the object's lifetime, so that no test touches the real home.
#pragma once

#include <QTemporaryDir>
#include <QtGlobal>
#include <filesystem>
#include <fstream>
#include <string>

namespace rxf::ui {

class TestHome {
 public:
  TestHome() {
    qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home_.path() + "/data").toLocal8Bit());
  }
  ~TestHome() {
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
  }

  std::filesystem::path Path() const { return home_.path().toStdString(); }

  static void Put(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }
  static std::string Get(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  QTemporaryDir home_;
};

}  // namespace rxf::ui
