/*
 * Start runs the entry on a worker thread that appends each output line under the mutex and wakes
 * any waiting readers. Read copies lines from a given index and can wait for more, so each reader
 * keeps its own position. The project lock is released when the thread finishes, and the
 * destructor stops the build and joins the thread.
 */
#include "build_job.h"

namespace velmhost {

BuildJob::BuildJob(EntryRun run, EnvironmentLookup environment, std::string velmHome, ProjectLock building)
    : run_(std::move(run)),
      environment_(std::move(environment)),
      velmHome_(std::move(velmHome)),
      building_(std::move(building)) {}

BuildJob::~BuildJob() {
  Stop();
  if (thread_.joinable()) thread_.join();
}

void BuildJob::Start() {
  started_ = std::chrono::system_clock::now();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    running_ = true;
  }
  thread_ = std::thread([this] {
    int status = -1;
    std::string failure;
    try {
      status = RunEntry(
          run_,
          [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(line);
            changed_.notify_all();
          },
          environment_, velmHome_, &stopper_);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    building_.reset();
    running_ = false;
    // An exception leaves status_ unset and records failure_ instead. The lock is reset under the
    // same mutex that clears running_, so any reader that sees the end also finds the project lock
    // free.
    if (failure.empty()) status_ = status;
    failure_ = failure;
    changed_.notify_all();
  });
}

void BuildJob::Stop() {
  bool running;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    running = running_;
  }
  if (running) stopper_.Stop();
}

BuildJob::Snapshot BuildJob::Read(std::size_t from, std::chrono::milliseconds wait) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (wait.count() > 0) changed_.wait_for(lock, wait, [&] { return lines_.size() > from || !running_; });
  Snapshot snapshot;
  for (std::size_t i = from; i < lines_.size(); ++i) snapshot.lines.push_back(lines_[i]);
  // max keeps next at `from` when a reader asks past the end, so its next read asks for the same
  // index again.
  snapshot.next = std::max(from, lines_.size());
  snapshot.running = running_;
  snapshot.status = status_;
  snapshot.stopped = stopper_.StopRequested();
  snapshot.failure = failure_;
  return snapshot;
}

}  // namespace velmhost
