/*
 * Tests the model export. FlatModelArray flattens a TKNet into one numeric array, and FormatExport
 * writes that array as JavaScript, Pascal or C++ source. CommonJsForm rewrites the JavaScript
 * form, and ExportKindOf picks the form from a path's extension. PoseShapedModel builds the fixed
 * model most tests use, and Lines and ExportedData read the produced text back as lines or
 * numbers. The checks cover the fixed header and member lines, CRLF-only line ends, wrapping at 80
 * characters, that each four-decimal input stays in its interval when the browser reads the
 * bounds, and, when a compiler is configured, that the C++ form agrees with Compute.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "export_file.hpp"
#include "number_format.hpp"
#include "test_support.hpp"
#include "text_lines.hpp"

namespace qnet {
namespace {

// 24 inputs, one output, 104 mediators: 8 synapses with 5, 16 with 4.
TKNet PoseShapedModel() {
  // The third argument is the epoch count, as Epoch = 300 for TemplateNet(2, 1, 300) shows in the
  // model file tests.
  TKNet net = test::TemplateNet(24, 1, 100);
  auto& synapses = net.Layers[0].Neurons[0].Synapses;
  for (std::size_t s = 0; s < synapses.size(); ++s) {
    // Gives 8 * 5 + 16 * 4 = 104 mediators in all, the count the wrapping test expects among the
    // array's bounds.
    const std::size_t count = s < 8 ? 5 : 4;
    // Each mediator is {bound, value, 1, hit count}. Bounds rise by 0.1 from -0.05, values are the
    // constant times s + m, and hit counts run 1, 2, ... per synapse.
    for (std::size_t m = 0; m < count; ++m)
      synapses[s].Mediators.push_back({0.1 * static_cast<double>(m) - 0.05,
                                       -0.0371524882291566 * static_cast<double>(s + m), 1,
                                       static_cast<std::int64_t>(m + 1)});
  }
  return net;
}

// Splits at each CRLF, so a trailing CRLF leaves no empty last line. The text must end with CRLF,
// as every export here does.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST(Export, DataArrayLayoutFollowsTheModelFile) {
  const TKNet net = PoseShapedModel();
  const std::vector<double> data = FlatModelArray(net);
  // 469 = 5 header numbers + 24 synapses * 2 (weight and mediator count) + 104 mediators * 4.
  EXPECT_EQ(data.size(), 469u);
  EXPECT_EQ(std::vector<double>(data.begin(), data.begin() + 5), (std::vector<double>{777, 2, 24, 1, 24}));
  EXPECT_EQ(data[5], 1.0);    // weight of the first synapse
  EXPECT_EQ(data[6], 5.0);    // its mediator count
  EXPECT_EQ(data[7], -0.05);  // first bound
  EXPECT_EQ(data[10], 1.0);   // first hit count
}

TEST(Export, JavaScriptFormHasItsFixedLinesAndCrLfOnly) {
  const std::string text = FormatExport(PoseShapedModel(), ExportKind::JavaScript, "STAMP");
  // The first LF must come right after the first CR. The loop then checks that every later LF has
  // a CR before it.
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') {
      ASSERT_EQ(text[i - 1], '\r') << "at " << i;
    }
  const std::vector<std::string> lines = Lines(text);
  const std::string rule = "//+------------------------------------------------------------------+";
  EXPECT_EQ(lines[0], rule);
  EXPECT_EQ(lines[1], "//  <STAMP - STAMP> <>");
  EXPECT_EQ(lines[2], rule);
  // These are the 12 lines from index 3 to 14. PSIZE matches the 469 entries of the flat array.
  const std::vector<std::string> members = {
      "export const qnet = {", "  QNETID: 777,",  "  LAYERS: 1,", "  INPUTS: 2,",  "  NEURONS: 3,", "  SYNAPSES: 4,",
      "  SWEIGHT: 5,",         "  MEDIATORS: 6,", "  PSTEP: 4,",  "  PSIZE: 469,", "  NVARS: 24,",  "  NCLASS: 1,"};
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + 15), members);
  EXPECT_EQ(lines.back(), rule);
  EXPECT_EQ(lines[lines.size() - 2], "}");
  EXPECT_EQ(lines[lines.size() - 3], "  }");
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

// Numbers with four decimals, ", " after each, a line break as soon as a
// line reaches 80 characters, "]," straight after the last number.
TEST(Export, DataLinesWrapAtEightyCharacters) {
  const TKNet net = PoseShapedModel();
  const std::vector<std::string> lines = Lines(FormatExport(net, ExportKind::JavaScript, "STAMP"));
  // The data array starts on the line right after the last member line, 3 + 12 = 15.
  std::size_t first = 15;
  ASSERT_EQ(lines[first].rfind("  data:  [", 0), 0u);
  std::string joined;
  std::size_t last = first;
  // Every line but the last must have reached 80 characters before it broke.
  while (lines[last].substr(lines[last].size() - 2) != "],") {
    const std::string& line = lines[last];
    EXPECT_GE(line.size(), 80u) << line;
    // The search starts at size - 3 so that it skips the trailing ", " and finds the separator
    // before it. If that separator already ended before column 80, the line should have broken
    // there.
    const std::size_t previous = line.rfind(", ", line.size() - 3);
    EXPECT_LT(previous + 2, 80u) << "should have broken earlier: " << line;
    ++last;
    ASSERT_EQ(lines[last].rfind("  ", 0), 0u);
  }
  EXPECT_EQ(lines[last + 1], "  Predict: function(inp) {");
  // Strips "  data:  [" (10 characters) from the first line and the two-space indent from the
  // rest, so the numbers join into one string.
  for (std::size_t i = first; i <= last; ++i) joined += lines[i].substr(i == first ? 10 : 2);
  std::string expected;
  std::vector<bool> bounds;
  // The flags mark the mediator bounds. Bounds are written rounded down, so they never read back
  // above the engine's bound; all other entries round to the nearest value.
  const std::vector<double> data = FlatModelArray(net, &bounds);
  for (std::size_t i = 0; i < data.size(); ++i)
    expected +=
        (bounds[i] ? FormatFixedNotAbove(data[i], 4) : FormatFixed(data[i], 4)) + (i + 1 < data.size() ? ", " : "],");
  // One flag per mediator, matching the 104 built by PoseShapedModel.
  EXPECT_EQ(std::count(bounds.begin(), bounds.end(), true), 104);
  EXPECT_EQ(joined, expected);
  // A value of -0.0371524882291566 (s + m = 1) rounds to nearest and gives -0.0372.
  EXPECT_NE(joined.find("-0.0372, "), std::string::npos);
}

// The numbers of an export's data array as the browser reads them.
std::vector<double> ExportedData(const std::string& text) {
  // 8 is the length of "data:  [". The numbers end at the first "]," after it.
  const std::size_t open = text.find("data:  [") + 8;
  std::string numbers = text.substr(open, text.find("],", open) - open);
  std::vector<double> data;
  std::size_t start = 0;
  while (start < numbers.size()) {
    std::size_t end = numbers.find(',', start);
    if (end == std::string::npos) end = numbers.size();
    std::string field = numbers.substr(start, end - start);
    // Wrapped lines leave a space, CR or LF before a number. Those are dropped so that ParseNumber
    // gets the bare digits.
    field.erase(0, field.find_first_not_of(" \r\n"));
    double value = 0.0;
    EXPECT_TRUE(ParseNumber(field, value)) << field;
    data.push_back(value);
    start = end + 1;
  }
  return data;
}

// The apps round every input to four decimals and the builds train and
// evaluate the engine on the same values: each such input must fall in the
// interval the engine gives it, for bounds on and off that grid.
TEST(Export, EveryFourDecimalInputFallsInTheEnginesIntervalInTheBrowser) {
  const double bounds[] = {// on the grid
                           0.3, -0.3, 0.0, 1.5, -2.0,
                           // between two grid values
                           0.30005, 0.30004, 0.30006, -0.30005, -0.30004, 0.00001, -0.00001, 1.0 / 3.0, -1.0 / 3.0,
                           2.0 / 39.0, 4.5818 * 3.0 / 7.0,
                           // a hair off a grid value, as sums leave them
                           0.1 + 0.2, std::nextafter(0.3, 0.0), -(0.1 + 0.2), std::nextafter(-0.3, 0.0)};
  const int count = static_cast<int>(std::size(bounds));
  // Input s meets the intervals (-max, b - 1], (b - 1, b], (b, b + 1] of bound b, worth 1, 10 and 100.
  TKNet net = test::TemplateNet(count, 1, 1);
  auto& synapses = net.Layers[0].Neurons[0].Synapses;
  for (int s = 0; s < count; ++s)
    synapses[s].Mediators = {{bounds[s] - 1.0, 1, 1, 1}, {bounds[s], 10, 1, 1}, {bounds[s] + 1.0, 100, 1, 1}};

  // The same model with the bounds the browser reads from the export.
  std::vector<bool> marks;
  // The bound flags pick the exported bounds out of the read-back array, in the same synapse and
  // mediator order the loops below walk.
  const std::vector<double> flat = FlatModelArray(net, &marks);
  const std::vector<double> read = ExportedData(FormatExport(net, ExportKind::JavaScript, "STAMP"));
  ASSERT_EQ(read.size(), flat.size());
  TKNet browser = net;
  std::vector<double> read_bounds;
  for (std::size_t i = 0; i < flat.size(); ++i)
    if (marks[i]) read_bounds.push_back(read[i]);
  std::size_t next = 0;
  for (TSynapse& synapse : browser.Layers[0].Neurons[0].Synapses)
    for (TMediator& mediator : synapse.Mediators) mediator.Bound = read_bounds.at(next++);

  for (int s = 0; s < count; ++s) {
    // Tries the five four-decimal grid points nearest to the bound, on both sides of it.
    const long long nearest = std::llround(bounds[s] * 1e4);
    for (long long k = nearest - 2; k <= nearest + 2; ++k) {
      std::vector<double> inputs(count, 1e9);    // above every bound: adds nothing
      inputs[s] = static_cast<double>(k) / 1e4;  // as the apps round: whole / 10000
      const double engine = net.Compute(inputs)[0];
      // Intervals close at their upper end. For bound 0.30005, input 0.3000 gives 10 and 0.3001
      // gives 100. The export writes 0.3000, so the browser must also give 10 for 0.3000.
      EXPECT_EQ(engine, inputs[s] <= bounds[s] ? 10.0 : 100.0);
      EXPECT_EQ(browser.Compute(inputs)[0], engine)
          << "bound " << FormatGeneral(bounds[s]) << " input " << FormatFixed(inputs[s], 4);
    }
  }
}

TEST(Export, CommonJsFormDeclaresPlainlyAndAssignsTheExportAtTheEnd) {
  const std::string exported = FormatExport(PoseShapedModel(), ExportKind::JavaScript, "STAMP");
  const std::string form = CommonJsForm(exported);
  std::string expected = exported;
  // 21 is the length of "export const qnet = {", which is replaced by the plain declaration.
  expected.replace(expected.find("export const qnet = {"), 21, "const qnet = {");
  expected += "\r\nmodule.exports = qnet";
  EXPECT_EQ(form, expected);
  const std::string tail =
      "}\r\n//+------------------------------------------------------------------+\r\n\r\nmodule.exports = qnet";
  EXPECT_EQ(form.substr(form.size() - tail.size()), tail);
  // Without the "export const qnet = {" line the conversion throws, both for text already
  // converted and for unrelated text.
  EXPECT_THROW(CommonJsForm(form), std::exception);  // already converted
  EXPECT_THROW(CommonJsForm("const x = 1;\r\n"), std::exception);
}

TEST(Export, PathExtensionChoosesTheForm) {
  EXPECT_EQ(ExportKindOf("m.js"), ExportKind::JavaScript);
  EXPECT_EQ(ExportKindOf("a/m.cpp"), ExportKind::Cpp);
  EXPECT_EQ(ExportKindOf("m.pas"), ExportKind::Pascal);
  // Only the exact extensions choose a form: ".jsx" and a bare "js" with no dot throw.
  EXPECT_THROW(ExportKindOf("m.jsx"), std::exception);
  EXPECT_THROW(ExportKindOf("js"), std::exception);
}

TEST(Export, PascalFormDeclaresTheArrayAndTheRoutine) {
  const std::string text = FormatExport(PoseShapedModel(), ExportKind::Pascal, "STAMP");
  EXPECT_NE(text.find("unit qnet_model;\r\n"), std::string::npos);
  EXPECT_NE(text.find("  PSIZE = 469;\r\n"), std::string::npos);
  // Header numbers are written with four decimals here, so 777 becomes 777.0000.
  EXPECT_NE(text.find("  data: array[0..PSIZE - 1] of Double = (777.0000, 2.0000, 24.0000"), std::string::npos);
  EXPECT_NE(text.find("function Predict(const inp: array of Double): TOutputs;\r\nvar"), std::string::npos);
  EXPECT_NE(text.find(");\r\n\r\ntype"), std::string::npos);
  EXPECT_NE(text.find("\r\nend.\r\n//+"), std::string::npos);
}

#ifdef QNET_TEST_CXX_COMPILER
// The C++ form compiles, and its Predict agrees with Compute up to the
// export's four decimals.
TEST(Export, CppFormCompilesAndPredictsLikeCompute) {
  velmtest::TempFolder folder;
  TKNet net = test::TemplateNet(3, 2, 5);
  net.ReplacePatterns(test::RandomPatterns(3, 2, 20, 4, 0.37));
  // The model is trained on random patterns before export, so its bounds and values are not
  // hand-picked.
  net.TrainAllLayers();
  { std::ofstream(folder / "model.cpp") << FormatExport(net, ExportKind::Cpp, "STAMP"); }
  // Inputs away from the grid of the bounds, where four decimals cannot move them.
  const std::vector<std::vector<double>> inputs = {{0.2, 1.3, 2.05}, {-3, -3, -3}, {1e9, 0.5, 5.5}};
  std::ostringstream main_text;
  main_text << "#include <cstdio>\n#include \"model.cpp\"\nint main() {\n";
  // Each Predict call prints every output with six decimals on its own line, in input order, so
  // the reads below pair with Compute's outputs.
  for (const auto& x : inputs) {
    main_text << "  for (double v : qnet_model::Predict({" << x[0] << "," << x[1] << "," << x[2]
              << "})) std::printf(\"%.6f\\n\", v);\n";
  }
  main_text << "}\n";
  { std::ofstream(folder / "main.cpp") << main_text.str(); }
  const std::string command = std::string(QNET_TEST_CXX_COMPILER) + " -std=c++17 -o " + (folder / "predict").string() +
                              " " + (folder / "main.cpp").string() + " && " + (folder / "predict").string() + " > " +
                              (folder / "out.txt").string();
  // A failed compile or run gives a nonzero status, and the command is shown.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream out(folder / "out.txt");
  for (const auto& x : inputs)
    for (double expected : net.Compute(x)) {
      double value = 0;
      ASSERT_TRUE(out >> value);
      // Allows three half-steps of the fourth decimal, 3 * 0.00005, plus 1e-6 for the six-decimal
      // print.
      EXPECT_NEAR(value, expected, 3 * 0.00005 + 1e-6);
    }
}
#endif

}  // namespace
}  // namespace qnet
