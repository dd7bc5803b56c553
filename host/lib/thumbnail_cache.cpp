/*
 * Hands out JPEG thumbnails, taking them from a cache folder when there and otherwise having a
 * small pool of worker threads make them. A caller hashes the file's key, size, modification time
 * and the side into a cache file name and tries that file. On a miss it puts a Job living on its
 * own stack at the front of the shared queue and sleeps on the job's condition variable. A worker
 * takes the front job, decodes outside the lock, hands the result back under mutex_ and only then
 * writes the cache file. mutex_ guards jobs_, stopping_ and each job's done and thumbnail.
 */
#include "thumbnail_cache.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "picture_decoder.h"
#include "velmcommon/files.h"

namespace velmhost {

namespace fs = std::filesystem;

namespace {

// FNV-1a: stable across runs and platforms, unlike std::hash.
std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

std::optional<std::string> MakeThumbnail(const std::string& picture, int side) {
  const auto decoded = DecodeForThumbnail(picture, side);
  if (!decoded) return std::nullopt;
  return EncodeJpeg(*decoded, 80);
}

struct ThumbnailCache::Job {
  const std::function<std::optional<std::string>()>* read;
  std::filesystem::path cached;
  bool done = false;
  std::optional<std::string> thumbnail;
  std::condition_variable finished;
};

ThumbnailCache::ThumbnailCache(fs::path folder, int side) : folder_(std::move(folder)), side_(side) {
  std::error_code error;
  if (fs::create_directories(folder_, error)) fs::permissions(folder_, fs::perms::owner_all, error);
  // hardware_concurrency may report 0, so there is at least one worker; 8 cores give 4.
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { Work(); });
}

ThumbnailCache::~ThumbnailCache() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  for (auto& worker : workers_) worker.join();
}

std::optional<std::string> ThumbnailCache::Thumbnail(const std::string& key, std::uintmax_t size, long long modifiedNs,
                                                     const std::function<std::optional<std::string>()>& read) {
  char name[40];
  // The '\0' separators keep the fields apart: key "a1" with size 23 and key "a12" with size 3
  // would hash alike without them. 16 hex digits plus ".jpg" fit the buffer.
  std::snprintf(name, sizeof name, "%016llx.jpg",
                static_cast<unsigned long long>(Fnv1a(key + '\0' + std::to_string(size) + '\0' +
                                                      std::to_string(modifiedNs) + '\0' + std::to_string(side_))));
  Job job{&read, folder_ / std::string(name, 2) / name};
  try {
    return velmcommon::ReadWholeFile(job.cached.string());
  } catch (const velmcommon::FileError&) {
    // Not made yet.
  }
  std::unique_lock<std::mutex> lock(mutex_);
  if (stopping_) return std::nullopt;
  jobs_.push_front(&job);
  queued_.notify_one();
  job.finished.wait(lock, [&] { return job.done; });
  return job.thumbnail;
}

void ThumbnailCache::Work() {
  for (;;) {
    std::unique_lock<std::mutex> lock(mutex_);
    queued_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // Every job taken is answered, so that no caller waits for ever.
    if (jobs_.empty()) return;
    Job& job = *jobs_.front();
    jobs_.pop_front();
    lock.unlock();

    std::optional<std::string> thumbnail;
    if (const auto picture = (*job.read)()) thumbnail = MakeThumbnail(*picture, side_);
    // Copied while the job is still valid, as the caller may return and destroy the job once done
    // is set.
    const fs::path cached = job.cached;
    lock.lock();
    job.thumbnail = thumbnail;
    job.done = true;
    job.finished.notify_one();
    lock.unlock();
    // `job` belongs to its caller, who may be gone from here on.
    if (!thumbnail) continue;
    std::error_code error;
    fs::create_directories(cached.parent_path(), error);
    try {
      velmcommon::WriteFileAtomically(cached.string(), *thumbnail);
    } catch (const velmcommon::FileError&) {
      // A cache that cannot be written only costs time.
    }
  }
}

}  // namespace velmhost
