// ramulex calc as a batch, the whole process as a caller sees it: a thousand position files of
// the demo catalogue (its six positions in turn), the catalogue opened once, every core used, the
// result lines written. Target: under 0.5 s.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kPositions = 1000;

extern "C" char** environ;

// A temporary folder of the position files, removed at the end.
class PositionFiles {
 public:
  PositionFiles() {
    std::string pattern = (fs::temp_directory_path() / "rxf-calc-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
      throw std::runtime_error("cannot make a temporary folder");
    folder_ = pattern;
    std::vector<fs::path> demo;
    for (const auto& entry :
         fs::directory_iterator(fs::path(RXF_REPOSITORY) / "data/demo/positions"))
      demo.push_back(entry.path());
    std::sort(demo.begin(), demo.end());
    for (int i = 0; i < kPositions; ++i) {
      files_.push_back((folder_ / ("p" + std::to_string(i) + ".json")).string());
      fs::copy_file(demo[static_cast<std::size_t>(i) % demo.size()], files_.back());
    }
  }
  ~PositionFiles() {
    std::error_code error;
    fs::remove_all(folder_, error);
  }
  const std::vector<std::string>& Files() const { return files_; }

 private:
  fs::path folder_;
  std::vector<std::string> files_;
};

// Runs the program with its output to /dev/null; its exit status.
int Run(std::vector<std::string> arguments) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_CalcThousandDemoPositions(benchmark::State& state) {
  const PositionFiles positions;
  std::vector<std::string> arguments = {
      RXF_RAMULEX, "calc", "--catalogue",
      (fs::path(RXF_REPOSITORY) / "data/demo/catalogue").string()};
  arguments.insert(arguments.end(), positions.Files().begin(), positions.Files().end());
  for (auto _ : state)
    if (Run(arguments) != 0)
      state.SkipWithError("ramulex calc failed");
  state.counters["positions"] = kPositions;
}
BENCHMARK(BM_CalcThousandDemoPositions)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
