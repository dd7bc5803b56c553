/*
 * Counts what the project's detector finds in a picture by running Node.js on an inline script
 * that loads the detector module, prepares and detects on the file and prints "found N".
 * CheckPicture picks a detector from the open project's kind and checks that the picture is a
 * regular file. CountDetections builds the child's environment, holds a mutex so one check runs at
 * a time and parses the single output line. RunNode forks and execs node with its stdout on a
 * pipe, reads until end or deadline, kills the process group on timeout and throws on failure.
 * CheckPicture reports such failures as 422.
 */
#include "picture_check.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mutex>
#include <regex>
#include <stdexcept>

#include "project_paths.h"
#include "studio.h"

extern char** environ;

namespace velmhost {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Loads the detector as the generator's pipeline does and prints what it found.
constexpr const char* kScript = R"(
const fs = require('fs');
const [, modulePath, loader, file] = process.argv;
(async () => {
  const detector = await require(modulePath)[loader]();
  const found = await detector.detect(await detector.prepare(fs.readFileSync(file), file));
  process.stdout.write(`found ${found.length}\n`);
})().catch((error) => { process.stderr.write(String(error && error.message)); process.exit(1); });
)";

// Once the output reaches this size, further reads are dropped but still drained, so the child
// never blocks on a full pipe.
constexpr std::size_t kMostOutput = 4096;
constexpr auto kCheckTime = std::chrono::seconds(60);

// One check at a time: each loads the detector's networks.
std::mutex checking;

std::string RunNode(const std::string& node, const std::vector<std::string>& arguments, const fs::path& folder,
                    const std::vector<std::string>& variables, std::chrono::seconds limit) {
  // With -e, node passes the arguments after the script to it, which it unpacks as module path,
  // loader and picture file.
  std::vector<std::string> texts = {node, "-e", kScript};
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  // The child gets only these variables; nothing of the host's own environment is inherited.
  std::vector<std::string> environment = variables;
  std::vector<char*> envp;
  for (auto& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  const std::string where = folder.string();

  int pipe[2];
  // Close-on-exec keeps the pipe out of other children; dup2 in the child clears the flag on its
  // stdout.
  if (::pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for the detector");
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(pipe[0]);
    ::close(pipe[1]);
    throw std::runtime_error("cannot start the detector");
  }
  if (child == 0) {
    // Only async-signal-safe calls from here on.
    ::setpgid(0, 0);
    const int nothing = ::open("/dev/null", O_RDWR);
    ::dup2(nothing, 0);
    ::dup2(pipe[1], 1);
    ::dup2(nothing, 2);
    // The script runs with the project as its working folder; exit code 127 is reported as a
    // failure.
    if (::chdir(where.c_str()) != 0) ::_exit(127);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(pipe[1]);
  std::string output;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  bool timedOut = false;
  for (;;) {
    // The time left is recomputed on each turn, so interrupted polls and partial reads do not
    // stretch the deadline.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    pollfd wait{pipe[0], POLLIN, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    // A poll that runs out returns 0, and the next turn then finds no time left and marks the
    // timeout.
    if (ready <= 0) continue;
    char buffer[512];
    const ssize_t got = ::read(pipe[0], buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    // 0 means every write end is closed: the child and anything sharing its stdout have let go.
    if (got <= 0) break;
    if (output.size() < kMostOutput) output.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipe[0]);
  if (timedOut) ::kill(-child, SIGKILL);
  int status = 0;
  // Reaps the child whether it ended or was killed, retrying when a signal interrupts the wait.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (timedOut) throw std::runtime_error("the detector took longer than " + std::to_string(limit.count()) + " s");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the detector failed");
  return output;
}

}  // namespace

// Only the "visagor" kind has a detector; for any other kind CheckPicture answers checked false.
std::optional<PictureDetector> DetectorOfKind(const std::string& kind) {
  // The loader that generate_dataset.js hands to its detection pipeline.
  if (kind == "visagor") return PictureDetector{"utils/data.js", "faceDetection", "no face found"};
  return std::nullopt;
}

int CountDetections(const PictureDetector& detector, const fs::path& project, const fs::path& picture,
                    const EnvironmentLookup& environment, const std::string& velmHome, std::chrono::seconds limit) {
  const fs::path module = ResolveInProject(project, detector.module);
  std::string node;
  std::vector<std::string> variables;
  // VELM_NODE only names the executable for execve, which does no PATH search; NODE_PATH is the
  // only variable of these passed on.
  for (const auto& [name, value] : ScriptEnvironment(environment, velmHome)) {
    if (name == "VELM_NODE") node = value;
    if (name == "NODE_PATH") variables.push_back(name + "=" + value);
  }
  if (node.empty()) throw std::runtime_error("Node.js is not on the PATH");
  for (const char* name : {"PATH", "HOME"}) {
    if (const auto value = environment(name)) variables.push_back(std::string(name) + "=" + *value);
  }
  // The lock is held for the whole run, so a second check can wait up to the first one's limit.
  std::lock_guard<std::mutex> one(checking);
  const std::string output =
      RunNode(node, {module.string(), detector.loader, picture.string()}, project, variables, limit);
  // The whole output must match: "found 3\n" gives 3, while any other line printed to stdout fails
  // the check.
  static const std::regex kFound(R"(found (\d+)\n?)");
  std::smatch match;
  if (!std::regex_match(output, match, kFound)) throw std::runtime_error("the detector gave no count");
  return std::stoi(match[1].str());
}

json CheckPicture(Studio& studio, const std::string& path) {
  const json project = studio.Project();
  if (project.is_null()) throw StudioError(409, "no project is open");
  const auto detector = DetectorOfKind(project.value("kind", ""));
  if (!detector) return {{"checked", false}};
  const fs::path picture = studio.ProjectFile(path);
  std::error_code error;
  // is_regular_file follows links, so a link to a picture passes the first test and is refused by
  // the second.
  if (!fs::is_regular_file(picture, error) || fs::is_symlink(fs::symlink_status(picture, error))) {
    throw StudioError(404, "'" + path + "': no such picture");
  }
  try {
    const int found = CountDetections(*detector, project.value("folder", ""), picture, studio.Settings().environment,
                                      studio.Settings().velmHome, kCheckTime);
    return {{"checked", true}, {"found", found}, {"nothing", detector->nothing}};
  } catch (const PathRefused& refused) {
    throw StudioError(422, refused.what());
  } catch (const std::runtime_error& failed) {
    throw StudioError(422, "'" + path + "' could not be checked: " + failed.what());
  }
}

}  // namespace velmhost
