/*
 * Gathers what the last build left in a project's log and report folders for the studio page. From
 * the runner logs it takes the latest build's start and end; from build_output.log, the test
 * accuracy and the Keras epoch curves. It also reads a checked and parsed test results file, the
 * engine's accuracy per epoch from numbered epoch tables scored against training_data.csv, and the
 * PDF reports. Files older than the last build's start are ignored, and where a curve cannot be
 * drawn, a sentence says why.
 */
#include "build_results.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "project_paths.h"

namespace velmhost {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

constexpr const char* kTestResultsFile = "log/test_results.json";
// Far above what a test of thousands of examples writes.
constexpr std::uintmax_t kTestResultsBytes = 16u << 20;
// A results file that lists more classes than this is refused as a whole.
constexpr std::size_t kMostClasses = 1000;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  // A missing or unreadable file yields empty text, so callers see no lines rather than an error.
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream stream(text);
  std::string line;
  while (std::getline(stream, line)) {
    // Lines ending in CRLF lose their '\r', so regex matches and comparisons also work on files
    // written with Windows line ends.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream stream(line);
  std::string cell;
  while (std::getline(stream, cell, ',')) cells.push_back(cell);
  return cells;
}

std::optional<double> Number(const std::string& text) {
  try {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    // stod accepts a numeric prefix, so "3.5x" gives 3.5; text with no leading number, or one out
    // of range, throws and gives nothing.
    if (used == 0) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Ties keep the earliest index, and an empty list gives 0.
std::size_t ArgMax(const std::vector<double>& values) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < values.size(); ++i) {
    if (values[i] > values[best]) best = i;
  }
  return best;
}

// Rows of numbers; a header line is skipped.
std::vector<std::vector<double>> NumberRows(const fs::path& table) {
  std::vector<std::vector<double>> rows;
  for (const auto& line : Lines(ReadText(table))) {
    if (line.empty()) continue;
    std::vector<double> row;
    for (const auto& cell : Cells(line)) {
      const auto value = Number(cell);
      // A row with any non-numeric cell is dropped whole; this is how a header such as "in1,out1"
      // is skipped, since Number("in1") fails.
      if (!value) {
        row.clear();
        break;
      }
      row.push_back(*value);
    }
    if (!row.empty()) rows.push_back(row);
  }
  return rows;
}

std::time_t ModifiedAt(const fs::path& file) {
  std::error_code error;
  const auto when = fs::last_write_time(file, error);
  if (error) return 0;
  // file_time_type's clock differs from system_clock, so the file time is shifted by the gap
  // between the two clocks' current times. An unreadable time gives 0, which fails every freshness
  // check once a build is recorded.
  return std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      when - fs::file_time_type::clock::now() + std::chrono::system_clock::now()));
}

std::optional<std::time_t> LocalTime(const std::string& stamp) {
  std::tm local{};
  std::istringstream in(stamp);
  in >> std::get_time(&local, "%Y-%m-%d %H:%M:%S");
  if (in.fail()) return std::nullopt;
  // -1 lets mktime work out whether daylight saving applied at that local time, instead of
  // assuming either way.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

// The value of a "name = value" line of config.py, or empty.
std::string ConfigValue(const fs::path& config, const std::string& name) {
  for (const auto& line : Lines(ReadText(config))) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const auto trimmed = [](std::string text) {
      const auto first = text.find_first_not_of(" \t");
      const auto last = text.find_last_not_of(" \t");
      return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    };
    // The first line whose trimmed left side equals the name wins. Anything after the value stays,
    // so "with_qnet_report = True  # on" does not equal "True".
    if (trimmed(line.substr(0, equals)) == name) return trimmed(line.substr(equals + 1));
  }
  return "";
}

// A file the results name, when it is a plain project-relative path: the
// page asks for its thumbnail and its class folder by it.
bool PlainRelativePath(const std::string& file) {
  // Absolute paths, backslashes and embedded NULs are refused. Every '/'-separated part must be
  // non-empty and neither "." nor "..", so "a//b" and "a/../b" fail.
  if (file.empty() || file[0] == '/' || file.find('\\') != std::string::npos || file.find('\0') != std::string::npos)
    return false;
  std::stringstream parts(file);
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (part.empty() || part == "." || part == "..") return false;
  }
  // getline drops a trailing empty part, so a trailing slash is checked here: "cats/" is refused.
  return file.back() != '/';
}

std::optional<std::string> Text(const json& value) {
  return value.is_string() ? std::optional<std::string>(value.get<std::string>()) : std::nullopt;
}

}  // namespace

std::optional<TestResults> ParseTestResults(const std::string& text) {
  // Parsing without exceptions turns malformed text into a discarded value, which is not an
  // object, so bad JSON gives nothing.
  const json parsed = json::parse(text, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  TestResults results;
  const json& classes = parsed.value("classes", json());
  if (!classes.is_array() || classes.empty() || classes.size() > kMostClasses) return std::nullopt;
  for (const auto& name : classes) {
    const auto given = Text(name);
    if (!given) return std::nullopt;
    results.classes.push_back(*given);
  }
  const json& nothing = parsed.value("nothing", json());
  if (!nothing.is_null()) {
    results.nothing = Text(nothing);
    if (!results.nothing) return std::nullopt;
  }
  // An optional "nothing" class adds a column but no row: with classes [cat, dog] and nothing set,
  // the matrix must be 2 rows of 3 non-negative integers.
  const std::size_t columns = results.classes.size() + (results.nothing ? 1 : 0);
  const json& matrix = parsed.value("matrix", json());
  if (!matrix.is_array() || matrix.size() != results.classes.size()) return std::nullopt;
  for (const auto& row : matrix) {
    if (!row.is_array() || row.size() != columns) return std::nullopt;
    std::vector<long long> counts;
    for (const auto& count : row) {
      if (!count.is_number_integer() || count.get<long long>() < 0) return std::nullopt;
      counts.push_back(count.get<long long>());
    }
    results.matrix.push_back(counts);
  }
  // A missing wrong list counts as empty. wrongCount keeps its full length, while only the first
  // kShownWrongExamples entries are checked and kept.
  const json& wrong = parsed.value("wrong", json::array());
  if (!wrong.is_array()) return std::nullopt;
  results.wrongCount = wrong.size();
  for (const auto& example : wrong) {
    if (results.wrong.size() == kShownWrongExamples) break;
    if (!example.is_object()) return std::nullopt;
    const auto shouldBe = Text(example.value("class", json()));
    const auto answer = Text(example.value("answer", json()));
    if (!shouldBe || !answer) return std::nullopt;
    const std::string file = Text(example.value("file", json())).value_or("");
    // A missing or unsafe file name is kept as empty text, which TestResultsJson turns into null,
    // so the example still shows but without a file.
    results.wrong.push_back({PlainRelativePath(file) ? file : "", *shouldBe, *answer});
  }
  return results;
}

json TestResultsJson(const std::optional<TestResults>& results) {
  if (!results) return nullptr;
  json wrong = json::array();
  for (const auto& example : results->wrong) {
    wrong.push_back({{"file", example.file.empty() ? json(nullptr) : json(example.file)},
                     {"class", example.shouldBe},
                     {"answer", example.answer}});
  }
  return {{"classes", results->classes},
          {"nothing", results->nothing ? json(*results->nothing) : json(nullptr)},
          {"matrix", results->matrix},
          {"wrong", wrong},
          {"wrongCount", results->wrongCount}};
}

// The runner writes "[YYYY-mm-dd HH:MM:SS] == entry: script started" and,
// when the script ended, "... == entry: [stopped, ]exit status N".
std::optional<LastBuild> ReadLastBuild(const fs::path& project) {
  static const std::regex kStarted(R"(^\[(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)\] == [^:]+: .* started$)");
  static const std::regex kEnded(R"(^\[[^\]]*\] == [^:]+: (stopped, )?exit status (\d+)$)");
  std::optional<LastBuild> latest;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(project / "log", error)) {
    if (entry.path().extension() != ".log" || entry.path().filename() == "build_output.log") continue;
    std::optional<LastBuild> last;  // of this log
    for (const auto& line : Lines(ReadText(entry.path()))) {
      std::smatch match;
      // Within one log, a start line opens a build and only the first end line after it sets the
      // status; a later start replaces it, so each log yields its last build.
      if (std::regex_match(line, match, kStarted)) {
        if (const auto at = LocalTime(match[1].str())) last = LastBuild{*at, std::nullopt, false};
      } else if (last && !last->status && std::regex_match(line, match, kEnded)) {
        last->status = std::stoi(match[2].str());
        last->stopped = match[1].matched;
      }
    }
    // Across logs, the build with the latest start wins; on equal starts, the one met first stays.
    if (last && (!latest || last->startedAt > latest->startedAt)) latest = last;
  }
  return latest;
}

std::string PublishWarning(const std::optional<LastBuild>& last) {
  static const std::string kEarlier =
      ": the published app comes from an earlier build, not from the classes as they are.";
  // Having no recorded build, or an unfinished, stopped or failed one, each gives a warning; only
  // a finished build with exit status 0 gives empty text.
  if (!last) {
    return "This project has no recorded build: the published app is the one it was created with, not one "
           "trained on its classes.";
  }
  if (!last->status) return "The last build did not finish" + kEarlier;
  if (last->stopped) return "The last build was stopped" + kEarlier;
  if (*last->status != 0) return "The last build failed (exit status " + std::to_string(*last->status) + ")" + kEarlier;
  return "";
}

std::vector<LeftOutPicture> LeftOutPictures(const std::string& buildOutput) {
  static const std::regex kLeftOut(R"(^([^\s:]+): left out, ([^:]+): (.+)$)");
  static const std::string kSeparator = ", ";
  std::vector<LeftOutPicture> pictures;
  for (const auto& line : Lines(buildOutput)) {
    std::smatch match;
    if (!std::regex_match(line, match, kLeftOut)) continue;
    const std::string names = match[3].str();
    // Names are split on ", ". "cats: left out, too small: a.png, b.png" gives two entries that
    // share "cats" and "too small", one for a.png and one for b.png.
    for (std::size_t at = 0; at <= names.size();) {
      const std::size_t next = std::min(names.find(kSeparator, at), names.size());
      pictures.push_back({match[1].str(), match[2].str(), names.substr(at, next - at)});
      at = next + kSeparator.size();
    }
  }
  return pictures;
}

std::vector<LeftOutPicture> ReadLeftOutPictures(const fs::path& project) {
  return LeftOutPictures(ReadText(project / "log" / "build_output.log"));
}

std::string TestAccuracy(const std::string& buildOutput) {
  static const std::string kMark = "> Test accuracy: ";
  std::string found;
  for (const auto& line : Lines(buildOutput)) {
    // The last accuracy line wins, so output from several tests reports the final one.
    if (line.compare(0, kMark.size(), kMark) == 0) found = line.substr(kMark.size());
  }
  return found;
}

std::vector<Chart> KerasHistory(const std::string& buildOutput) {
  static const std::regex kEpoch(R"(^Epoch (\d+)/\d+$)");
  static const std::regex kEpochLine(R"(^\d+/\d+ - .* - loss: .*)");
  std::vector<Chart> charts;
  bool inFit = false;
  for (const auto& line : Lines(buildOutput)) {
    std::smatch match;
    if (std::regex_match(line, match, kEpoch)) {
      // Each "Epoch 1/N" starts a new chart, so several fits in one output give numbered charts.
      // Epoch headers before any "Epoch 1" are ignored, since no chart exists yet.
      if (match[1] == "1") charts.push_back({"Keras training " + std::to_string(charts.size() + 1), {}});
      inFit = !charts.empty();
      continue;
    }
    if (!inFit || !std::regex_match(line, kEpochLine)) continue;
    // Only the first matching line after each header is read, so each epoch adds at most one value
    // per metric.
    inFit = false;
    Chart& chart = charts.back();
    std::size_t at = 0;
    while (at != std::string::npos) {
      const std::size_t next = line.find(" - ", at);
      const std::string part = line.substr(at, next == std::string::npos ? std::string::npos : next - at);
      at = next == std::string::npos ? next : next + 3;
      const auto colon = part.find(": ");
      // Each " - " part of the form "name: number" adds a point to that name's curve, which is
      // created on first sight. "loss: 0.31 - accuracy: 0.9" adds 0.31 to loss and 0.9 to
      // accuracy; parts such as "12/12" are skipped.
      if (colon == std::string::npos) continue;
      const auto value = Number(part.substr(colon + 2));
      if (!value) continue;
      const std::string name = part.substr(0, colon);
      auto curve =
          std::find_if(chart.curves.begin(), chart.curves.end(), [&](const Curve& c) { return c.name == name; });
      if (curve == chart.curves.end()) curve = chart.curves.insert(chart.curves.end(), Curve{name, {}});
      curve->values.push_back(*value);
    }
  }
  // Charts whose epochs had no readable line are dropped, and a single remaining chart loses its
  // number.
  charts.erase(std::remove_if(charts.begin(), charts.end(), [](const Chart& c) { return c.curves.empty(); }),
               charts.end());
  if (charts.size() == 1) charts[0].title = "Keras training";
  return charts;
}

std::optional<Chart> EngineHistory(const std::vector<fs::path>& epochTables, const fs::path& trainingTable) {
  if (epochTables.empty()) return std::nullopt;
  const auto lines = Lines(ReadText(trainingTable));
  if (lines.empty()) return std::nullopt;
  // The header names the target columns out1 ... outK.
  const auto header = Cells(lines[0]);
  std::vector<std::size_t> targetColumns;
  for (std::size_t i = 0; i < header.size(); ++i) {
    // Every header starting with "out" is a target column, in header order.
    if (header[i].compare(0, 3, "out") == 0) targetColumns.push_back(i);
  }
  if (targetColumns.empty()) return std::nullopt;
  std::vector<std::size_t> targets;
  for (const auto& row : NumberRows(trainingTable)) {
    if (row.size() != header.size()) return std::nullopt;
    std::vector<double> outputs;
    for (std::size_t column : targetColumns) outputs.push_back(row[column]);
    // Each training row's target is the index of its largest out column, so the targets line up by
    // row with every epoch table.
    targets.push_back(ArgMax(outputs));
  }
  if (targets.empty()) return std::nullopt;
  Chart chart{"Engine training", {{"accuracy", {}}}};
  for (const auto& table : epochTables) {
    const auto rows = NumberRows(table);
    // A single epoch table whose row count differs from the training rows cancels the whole chart.
    if (rows.size() != targets.size()) return std::nullopt;
    std::size_t right = 0;
    // An epoch's accuracy is the share of rows whose whole-row maximum sits at the target index:
    // 90 right out of 100 rows gives 0.9.
    for (std::size_t i = 0; i < rows.size(); ++i) right += ArgMax(rows[i]) == targets[i] ? 1 : 0;
    chart.curves[0].values.push_back(static_cast<double>(right) / static_cast<double>(rows.size()));
  }
  return chart;
}

BuildResults ReadBuildResults(const fs::path& project) {
  BuildResults results;
  const fs::path logFolder = project / "log";
  if (const auto last = ReadLastBuild(project)) results.builtAt = last->startedAt;
  // A second of slack: the log's stamp has whole seconds.
  const auto fresh = [&](const fs::path& file) { return !results.builtAt || ModifiedAt(file) + 1 >= *results.builtAt; };

  const std::string output = ReadText(logFolder / "build_output.log");
  results.accuracy = TestAccuracy(output);
  try {
    // Through the checked path: the log folder could be a link out of the project.
    const auto written = ReadProjectFile(ResolveInProject(project, kTestResultsFile), kTestResultsBytes + 1);
    if (written && written->size <= kTestResultsBytes && fresh(project / kTestResultsFile)) {
      results.test = ParseTestResults(written->bytes);
    }
  } catch (const PathRefused&) {
    // No results to show.
  }

  static const std::regex kEpochTable(R"(^qnet(\d+)\.csv$)");
  std::vector<std::pair<int, fs::path>> tables;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(logFolder, error)) {
    std::smatch match;
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && std::regex_match(name, match, kEpochTable) && fresh(entry.path())) {
      tables.emplace_back(std::stoi(match[1]), entry.path());
    }
  }
  std::sort(tables.begin(), tables.end());
  std::vector<fs::path> ordered;
  // Epoch tables are used only as an unbroken run from qnet1: with qnet1, qnet2 and qnet4 present,
  // only the first two are taken.
  for (std::size_t i = 0; i < tables.size() && tables[i].first == static_cast<int>(i) + 1; ++i) {
    ordered.push_back(tables[i].second);
  }
  // A build counts as made when a start is recorded or any output exists; without one, no
  // missing-curve sentences are added.
  const bool built = results.builtAt || !output.empty();
  if (auto engine = EngineHistory(ordered, project / "training_data.csv")) {
    results.charts.push_back(*engine);
  } else if (!ordered.empty()) {
    results.missingCurves.push_back(
        "No engine curve: the epoch tables (log/qnet*.csv) do not match training_data.csv.");
  } else if (built && ConfigValue(project / "config.py", "with_qnet_report") != "True") {
    results.missingCurves.push_back(
        "No engine curve: the engine writes its epoch tables (log/qnet*.csv) only when config.py has "
        "with_qnet_report = True.");
  } else if (built) {
    results.missingCurves.push_back("No engine curve: the last build wrote no epoch tables (log/qnet*.csv).");
  }
  const auto keras = KerasHistory(output);
  results.charts.insert(results.charts.end(), keras.begin(), keras.end());
  if (built && keras.empty()) {
    results.missingCurves.push_back("No Keras curve: the build's output (log/build_output.log) shows no Keras epochs.");
  }

  // A missing report folder sets the error and gives no reports.
  for (const auto& entry : fs::directory_iterator(project / "report", error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".pdf" && fresh(entry.path())) {
      results.reports.push_back("report/" + entry.path().filename().string());
    }
  }
  // Sorting by name makes the list independent of the order the directory returns.
  std::sort(results.reports.begin(), results.reports.end());
  return results;
}

}  // namespace velmhost
