/*
 * Reads and writes comma-separated pattern tables whose header names the input columns in1..inN
 * and then the output columns out1..outK. ParseTrainingTable takes both counts from the header,
 * checks every data row for its field count and for numbers, and appends each row's values to the
 * flat input and target vectors of a PatternSet. Every error names the source and, for a row, its
 * line. FormatTrainingTable writes the same layout back with CRLF line ends and eight-place fixed
 * numbers. FormatOutputTable breaks a flat vector of outputs into rows of a given width.
 */
#include "table_file.hpp"

#include <algorithm>
#include <cctype>

#include "error.hpp"
#include "files.hpp"
#include "number_format.hpp"
#include "text_lines.hpp"

namespace qnet {

namespace {

// With 3 inputs, column 0 is "in1" and column 4 is "out2".
std::string ColumnName(std::size_t column, std::size_t inputs) {
  return column < inputs ? "in" + std::to_string(column + 1) : "out" + std::to_string(column - inputs + 1);
}

// Drops every sign anywhere in the text and lowercases the rest, so "-Inf" and "+NaN" match; it
// only picks the wording of the error for a field that ParseNumber has already refused.
bool LooksNonFinite(std::string_view text) {
  std::string lower;
  for (char c : text)
    if (c != '+' && c != '-') lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "nan" || lower == "inf" || lower == "infinity";
}

// Counts the columns named prefix1, prefix2, ... from `first` on.
std::size_t CountNamed(const std::vector<std::string_view>& fields, std::size_t first, const std::string& prefix) {
  // Counting stops at the first name that does not match, and names are compared exactly:
  // "in1,in3" counts 1 and "In1" counts 0.
  std::size_t count = 0;
  while (first + count < fields.size() && fields[first + count] == prefix + std::to_string(count + 1)) ++count;
  return count;
}

// Gives the prefix "name:line: " that begins each row's message.
std::string Row(const std::string& name, std::size_t line) { return name + ":" + std::to_string(line) + ": "; }

}  // namespace

// With outputs_required false, a header of input columns alone passes.
PatternSet ParseTrainingTable(std::string_view text, const std::string& name, bool outputs_required) {
  LineReader lines(text);
  std::string_view line;
  if (!lines.Next(line)) throw Error(name + ": the table is empty");
  const std::vector<std::string_view> header = SplitFields(line, ',');
  PatternSet patterns;
  patterns.InputCount = CountNamed(header, 0, "in");
  patterns.OutputCount = CountNamed(header, patterns.InputCount, "out");
  const std::size_t columns = patterns.InputCount + patterns.OutputCount;
  if (patterns.InputCount == 0 || (outputs_required && patterns.OutputCount == 0) || columns != header.size()) {
    // Names column 1 when in1 is missing, otherwise the first column past the counted ones, capped
    // at the last: "in1,in2,out1,x" gives columns 3 and names column 4, "x".
    const std::size_t bad = patterns.InputCount == 0 ? 0 : std::min(columns, header.size() - 1);
    throw Error(Row(name, 1) + "header column " + std::to_string(bad + 1) + " is " + Quoted(header[bad]) +
                "; expected in1..inN followed by out1..outK");
  }
  while (lines.Next(line)) {
    // A blank line ends the table only when nothing but blank lines follows; any other blank line
    // is parsed as a row and must pass the column check.
    if (line.empty() && lines.OnlyBlankLinesLeft()) break;
    const std::vector<std::string_view> fields = SplitFields(line, ',');
    if (fields.size() != columns)
      throw Error(Row(name, lines.Number()) + std::to_string(fields.size()) + " columns, the header has " +
                  std::to_string(columns));
    // Values are appended in column order, so both vectors stay row after row.
    for (std::size_t c = 0; c < columns; ++c) {
      double value = 0.0;
      if (!ParseNumber(fields[c], value)) {
        const char* reason = LooksNonFinite(fields[c]) ? " is not a finite number" : " is not a number";
        throw Error(Row(name, lines.Number()) + "column " + std::to_string(c + 1) + " (" +
                    ColumnName(c, patterns.InputCount) + "): " + Quoted(fields[c]) + reason);
      }
      (c < patterns.InputCount ? patterns.Inputs : patterns.Targets).push_back(value);
    }
  }
  // A header with no rows under it fails here.
  if (patterns.Count() == 0) throw Error(name + ": the table has no patterns");
  return patterns;
}

PatternSet ReadTrainingTable(const std::string& path, bool outputs_required) {
  return ParseTrainingTable(ReadWholeFile(path), path, outputs_required);
}

std::string FormatTrainingTable(const PatternSet& patterns) {
  std::string text;
  for (std::size_t c = 0; c < patterns.InputCount + patterns.OutputCount; ++c)
    text += (c ? "," : "") + ColumnName(c, patterns.InputCount);
  text += "\r\n";
  for (std::size_t row = 0; row < patterns.Count(); ++row) {
    for (std::size_t c = 0; c < patterns.InputCount; ++c)
      text += (c ? "," : "") + FormatFixed(patterns.InputRow(row)[c], 8);
    // The output fields always start with a comma, as they follow the input fields.
    for (std::size_t c = 0; c < patterns.OutputCount; ++c) text += "," + FormatFixed(patterns.TargetRow(row)[c], 8);
    text += "\r\n";
  }
  return text;
}

void WriteTrainingTable(const std::string& path, const PatternSet& patterns) {
  WriteFileAtomically(path, FormatTrainingTable(patterns));
}

std::string FormatOutputTable(const std::vector<double>& outputs, std::size_t columns) {
  std::string text;
  for (std::size_t c = 0; c < columns; ++c) text += (c ? ",out" : "out") + std::to_string(c + 1);
  text += "\r\n";
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    text += FormatFixed(outputs[i], 8);
    // A line ends after every `columns` values: 4 outputs at width 2 make two lines.
    text += (i + 1) % columns == 0 ? "\r\n" : ",";
  }
  return text;
}

}  // namespace qnet
