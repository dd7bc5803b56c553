// A project build running in the background: its output lines as they come,
// for any number of readers, Stop, and the exit status.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "entry_runner.h"
#include "project_lock.h"

namespace velmhost {

class BuildJob {
 public:
  // Holds the project's build lock until the build ends.
  BuildJob(EntryRun run, EnvironmentLookup environment, std::string velmHome, ProjectLock building);
  // Stops a build that still runs and waits for it.
  ~BuildJob();
  BuildJob(const BuildJob&) = delete;
  BuildJob& operator=(const BuildJob&) = delete;

  void Start();
  // Ends the build's process group (SIGTERM, SIGKILL after a grace time).
  void Stop();

  struct Snapshot {
    std::vector<std::string> lines;  // from the asked index on
    std::size_t next = 0;            // the index after the last line
    bool running = false;
    std::optional<int> status;  // set once it ended
    bool stopped = false;
    std::string failure;  // the script could not be started
  };
  // The lines from `from` on and the state. With `wait`, waits up to that
  // long for a line past `from` or the end.
  Snapshot Read(std::size_t from, std::chrono::milliseconds wait = std::chrono::milliseconds(0));

  const EntryRun& Run() const { return run_; }
  std::chrono::system_clock::time_point Started() const { return started_; }

 private:
  EntryRun run_;
  EnvironmentLookup environment_;
  std::string velmHome_;
  std::optional<ProjectLock> building_;
  EntryStopper stopper_;
  std::chrono::system_clock::time_point started_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;
  bool running_ = false;
  std::optional<int> status_;
  std::string failure_;
  std::thread thread_;
};

}  // namespace velmhost
