// How the product's programs (velm, qnet) read their command lines and answer
// a wrong one: CLI11, with one message style for every program and command.
#pragma once

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string>

namespace velmcommon {

// "velm publish" for the subcommand the parse reached, "velm" before one.
inline std::string CommandPath(const CLI::App& app) {
  std::string path = app.get_name();
  const CLI::App* level = &app;
  while (!level->get_subcommands().empty()) {
    level = level->get_subcommands().front();
    path += " " + level->get_name();
  }
  return path;
}

// Parses the command line. Nothing when the program goes on; otherwise the
// exit status: 0 after --help (the help of the command it follows, on
// standard output), 2 after a usage error, reported on standard error as
// "<command>: <what is wrong> (see <command> --help)". A program called
// without arguments shows its help and ends with 2.
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv) {
  if (argc < 2) {
    std::cout << app.help();
    return 2;
  }
  const std::string first = argv[1];
  const auto named = [&](const CLI::App* command) { return command->get_name() == first; };
  if (first[0] != '-' && !app.get_subcommands([](const CLI::App*) { return true; }).empty() &&
      app.get_subcommands(named).empty()) {
    std::cerr << app.get_name() << ": unknown command '" << first << "' (see " << app.get_name() << " --help)\n";
    return 2;
  }
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError& error) {
    const std::string command = CommandPath(app);
    std::cerr << command << ": " << error.what() << " (see " << command << " --help)\n";
    return 2;
  }
}

}  // namespace velmcommon
