/*
 * Turns an open dialog's filter string into choices. Fields split on '|' alternate between a
 * description and a ';'-separated pattern list. The helpers pick the choice that the dialog's
 * 1-based FilterIndex selects and test file names against its patterns with fnmatch, ignoring
 * letter case.
 */
#include "dialog_filter.h"

#include <fnmatch.h>

#include <sstream>

namespace velmhost {

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, separator)) parts.push_back(part);
  return parts;
}

}  // namespace

std::vector<FilterChoice> ParseDialogFilter(const std::string& filter) {
  const std::vector<std::string> parts = Split(filter, '|');
  std::vector<FilterChoice> choices;
  // Fields are taken two at a time. With five fields, the fifth has no pattern field and is
  // dropped.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    FilterChoice choice{parts[i], {}};
    for (const auto& pattern : Split(parts[i + 1], ';')) {
      // Empty patterns from doubled or trailing ';' are skipped, so "*.jpg;" gives only "*.jpg".
      if (!pattern.empty()) choice.patterns.push_back(pattern);
    }
    choices.push_back(choice);
  }
  return choices;
}

std::vector<std::string> ShownPatterns(const velmkit::TOpenDialog& dialog) {
  const auto choices = ParseDialogFilter(dialog.Filter());
  const int index = dialog.FilterIndex();
  // An index of 0, a negative index, or one past the last choice gives no patterns, which
  // MatchesPatterns treats as showing every file.
  if (index < 1 || index > static_cast<int>(choices.size())) return {};
  return choices[static_cast<std::size_t>(index - 1)].patterns;
}

bool MatchesPatterns(const std::string& fileName, const std::vector<std::string>& patterns) {
  if (patterns.empty()) return true;
  for (const auto& pattern : patterns) {
    // On the desktop "*.*" shows names without a dot too.
    if (pattern == "*" || pattern == "*.*") return true;
    if (::fnmatch(pattern.c_str(), fileName.c_str(), FNM_CASEFOLD) == 0) return true;
  }
  return false;
}

}  // namespace velmhost
