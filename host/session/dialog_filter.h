// The filter of a module's open dialog ("Image jpg(*.jpg)|*.jpg|All
// files(*.*)|*.*"): which files a person sees in it.
#pragma once

#include <velmkit/dialogs.h>

#include <string>
#include <vector>

namespace velmhost {

struct FilterChoice {
  std::string description;
  std::vector<std::string> patterns;  // "*.jpg"; several are separated by ';'
};

// The description and pattern pairs, in order; a pair cut short is dropped.
std::vector<FilterChoice> ParseDialogFilter(const std::string& filter);

// The patterns of the pair the dialog opens with (its filter index counts
// from 1); empty, which shows every file, when the filter has no such pair.
std::vector<std::string> ShownPatterns(const velmkit::TOpenDialog& dialog);

// Whether a file name matches one of the patterns, letter case ignored as
// the desktop's dialogs do. "*" and "*.*" match every name; no patterns match
// every name too.
bool MatchesPatterns(const std::string& fileName, const std::vector<std::string>& patterns);

}  // namespace velmhost
