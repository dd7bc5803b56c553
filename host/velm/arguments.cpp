/*
 * Turns a command line's words into an Arguments record that holds plain words, known flags and
 * options with their values. ParseArguments walks the list once, and each word is classified by
 * its leading "--" and its name. Option then looks up a value that was parsed.
 */
#include "arguments.h"

#include "module_catalog.h"

namespace velmhost {

namespace {

// These options take a value, written either as --name=value or as the word that follows.
const std::set<std::string> kValueOptions = {"--to",       "--port",     "--host", "--login",
                                             "--password", "--url-base", "--kind", "--published"};
const std::set<std::string> kFlags = {"--yes", "--help"};

}  // namespace

std::optional<std::string> Arguments::Option(const std::string& name) const {
  const auto found = options.find(name);
  if (found == options.end()) return std::nullopt;
  return found->second;
}

Arguments ParseArguments(const std::vector<std::string>& arguments) {
  Arguments parsed;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    // A word without a leading "--", a lone "-", and every word after "--" are kept as plain
    // words.
    if (optionsEnded || word.size() < 2 || word.compare(0, 2, "--") != 0) {
      parsed.words.push_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    const auto equals = word.find('=');
    const std::string name = word.substr(0, equals);
    // A flag written with "=", such as "--yes=1", falls through to the value-option check and is
    // rejected as unknown.
    if (kFlags.count(name) != 0 && equals == std::string::npos) {
      parsed.flags.insert(name);
    } else if (kValueOptions.count(name) != 0) {
      if (equals != std::string::npos) {
        parsed.options[name] = word.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        // The next word is taken even if it starts with "--", so "--to --yes" sets --to to
        // "--yes". If an option is repeated, the last value wins.
        parsed.options[name] = arguments[++i];
      } else {
        throw CommandError(name + " needs a value");
      }
    } else {
      throw CommandError("unknown option " + name + " (see velm --help)");
    }
  }
  return parsed;
}

}  // namespace velmhost
