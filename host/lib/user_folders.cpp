/*
 * Resolves one XDG base folder through an injected environment lookup, falling back to a folder
 * under HOME.
 */
#include "user_folders.h"

#include <stdexcept>

namespace velmhost {

std::filesystem::path UserFolder(const EnvironmentLookup& environment, const std::string& variable,
                                 const std::filesystem::path& underHome) {
  const auto given = environment(variable);
  // Only a value starting with '/' counts, so a relative value such as "cache" falls back to HOME.
  if (given && !given->empty() && (*given)[0] == '/') return *given;
  const auto home = environment("HOME");
  if (!home || home->empty()) throw std::invalid_argument("neither " + variable + " nor HOME is set");
  return std::filesystem::path(*home) / underHome;
}

}  // namespace velmhost
