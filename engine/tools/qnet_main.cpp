// qnet: trains, exports and evaluates engine models from the command line.
#include <cstdio>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine.hpp"
#include "error.hpp"
#include "export_file.hpp"
#include "files.hpp"
#include "model_file.hpp"
#include "number_format.hpp"
#include "table_file.hpp"
#include "velmcommon/command_line.h"

namespace {

// The command line fills these fields; an empty outputs means the table's output count is not
// checked.
struct TrainArguments {
  std::string table;
  int epochs = 0;
  std::optional<int> outputs;
  std::string model;
  std::string exported;
  bool quiet = false;
};

// Reads the table and builds a two-layer model that grows its intervals from the data. Progress
// goes to stderr so stdout carries only the line Train returns. The model is saved, and the export
// is written only when one was asked for.
int Train(const TrainArguments& arguments) {
  qnet::PatternSet patterns = qnet::ReadTrainingTable(arguments.table);
  // A given --outputs must match the number of out columns in the header, and the message names
  // both counts.
  if (arguments.outputs && static_cast<std::size_t>(*arguments.outputs) != patterns.OutputCount)
    throw qnet::Error(arguments.table + ": the header names " + std::to_string(patterns.OutputCount) +
                      " outputs, --outputs says " + std::to_string(*arguments.outputs));
  qnet::Engine engine;
  const int handle = engine.New({{"layers", 2LL},
                                 {"inputs", static_cast<long long>(patterns.InputCount)},
                                 {"outputs", static_cast<long long>(patterns.OutputCount)},
                                 {"epoch", static_cast<long long>(arguments.epochs)},
                                 {"intervals", 0LL},
                                 {"autointervals", true}});
  qnet::TKNet& net = engine.Model(handle);
  // The patterns are moved into the model and are not used again here.
  net.ReplacePatterns(std::move(patterns));
  // With --quiet no handler is set, so training prints no epoch lines.
  if (!arguments.quiet)
    net.OnEpochPassed = [](qnet::TKNet& n) {
      std::fprintf(stderr, "epoch %d/%d error %.6f\n", n.EpochCurrent, n.EpochCount, n.TrainError);
    };
  std::cout << engine.Train(handle, std::nullopt) << "\n";
  engine.Save(handle, arguments.model);
  if (!arguments.exported.empty()) engine.Source(handle, arguments.exported);
  return 0;
}

// ExportKindOf throws on an unknown extension. Returning false here rejects only --commonjs at
// parse time, and the unknown kind is reported later by Export.
bool IsJavaScript(const std::string& path) {
  try {
    return qnet::ExportKindOf(path) == qnet::ExportKind::JavaScript;
  } catch (const qnet::Error&) {
    return false;  // an unknown kind is reported when the export is written
  }
}

int Export(const std::string& model, const std::string& output, bool commonjs) {
  qnet::TKNet net;
  qnet::ReadModelFile(model, net);
  // The export kind follows the output file's extension, and a fresh time stamp goes into the
  // text.
  const std::string text = qnet::FormatExport(net, qnet::ExportKindOf(output), qnet::ExportTimeStamp());
  qnet::WriteFileAtomically(output, commonjs ? qnet::CommonJsForm(text) : text);
  return 0;
}

// The whole output is built before anything is printed, so a failure leaves stdout empty. Out
// columns in the input table are ignored because outputs are not required.
int Predict(const std::string& model, const std::string& inputs) {
  qnet::TKNet net;
  qnet::ReadModelFile(model, net);
  const qnet::PatternSet rows = qnet::ReadTrainingTable(inputs, false);
  if (rows.InputCount != static_cast<std::size_t>(net.InputNeuronCount))
    throw qnet::Error(inputs + ": the table has " + std::to_string(rows.InputCount) + " inputs, the model " +
                      std::to_string(net.InputNeuronCount));
  std::string text;
  for (int k = 0; k < net.OutputNeuronCount; ++k) text += (k ? ",out" : "out") + std::to_string(k + 1);
  text += "\n";
  for (std::size_t row = 0; row < rows.Count(); ++row) {
    // Copies one row of InputCount values from the flat input array into the vector Compute takes.
    const std::vector<double> out = net.Compute({rows.InputRow(row), rows.InputRow(row) + rows.InputCount});
    // Each output uses eight decimals, the precision training tables are written with.
    for (std::size_t k = 0; k < out.size(); ++k) text += (k ? "," : "") + qnet::FormatFixed(out[k], 8);
    text += "\n";
  }
  std::cout << text;
  return 0;
}

}  // namespace

// Each subcommand's callback only stores what to run, and the work starts after parsing succeeds;
// require_subcommand(1) demands exactly one subcommand.
int main(int argc, char** argv) {
  CLI::App app{"qnet: trains, exports and evaluates engine models", "qnet"};
  app.require_subcommand(1);
  std::function<int()> run;

  TrainArguments trained;
  CLI::App* train = app.add_subcommand("train", "train a model on a training table (header in1..inN,out1..outK)");
  train->add_option("TABLE", trained.table, "the training table (.csv)")->required();
  train->add_option("--epochs", trained.epochs, "the number of epochs")
      ->required()
      ->check(CLI::Range(0, std::numeric_limits<int>::max()));
  train->add_option("--outputs", trained.outputs, "the number of outputs the table must have")
      ->check(CLI::Range(0, 1000000));
  train->add_option("-o,--output", trained.model, "the model file to write (.nnw)")->required();
  train->add_option("--export", trained.exported, "also write the browser export (.js, .cpp or .pas)");
  train->add_flag("--quiet", trained.quiet, "no line per epoch");
  train->callback([&] { run = [&] { return Train(trained); }; });

  // model serves both export and predict, since only one subcommand runs.
  std::string model, output, inputs;
  bool commonjs = false;
  CLI::App* exporting = app.add_subcommand(
      "export", "write the browser export of a model (.js), or its C++ (.cpp) or Pascal (.pas) form");
  exporting->add_option("MODEL", model, "the model file (.nnw)")->required();
  exporting->add_option("OUT", output, "the export to write (.js, .cpp or .pas)")->required();
  exporting->add_flag("--commonjs", commonjs, "write the .js export as a CommonJS module");
  exporting->callback([&] {
    // A .js check failure is raised while parsing, before any model file is read.
    if (commonjs && !IsJavaScript(output)) throw CLI::ValidationError("--commonjs", "needs a .js output");
    run = [&] { return Export(model, output, commonjs); };
  });

  CLI::App* predict =
      app.add_subcommand("predict", "print a model's outputs for every row of a table (header in1..inN)");
  predict->add_option("MODEL", model, "the model file (.nnw)")->required();
  predict->add_option("INPUTS", inputs, "the table of inputs (.csv); out columns are ignored")->required();
  predict->callback([&] { run = [&] { return Predict(model, inputs); }; });

  // A returned status, for help or a parse error, ends the program without running any subcommand.
  if (const auto status = velmcommon::ParseCommandLine(app, argc, argv)) return *status;
  try {
    return run();
  } catch (const std::exception& error) {
    std::cerr << "qnet: " << error.what() << "\n";
    return 1;
  }
}
