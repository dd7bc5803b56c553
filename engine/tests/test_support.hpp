#pragma once
// Small fixtures the engine's tests share.
#include <random>
#include <string>
#include <vector>

#include "model.hpp"
#include "velmtest/temp_folder.h"

namespace qnet::test {

// A net set up the way the templates create theirs: two layers, intervals
// grown from the data, packing between epochs.
inline TKNet TemplateNet(int inputs, int outputs, int epochs) {
  TKNet net;
  net.LayerCount = 2;
  net.InputNeuronCount = inputs;
  net.OutputNeuronCount = outputs;
  net.EpochCount = epochs;
  net.IntervalCount = 0;
  net.AutoIntervals = true;
  net.BuildLayers();
  return net;
}

// Random patterns with class-dependent inputs and 100-coded targets; values
// are drawn from a small grid so that inputs repeat, as real features do.
inline PatternSet RandomPatterns(std::size_t inputs, std::size_t outputs, std::size_t count, unsigned seed,
                                 double grid = 0.25) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> step(-8, 40);
  PatternSet set;
  set.InputCount = inputs;
  set.OutputCount = outputs;
  for (std::size_t row = 0; row < count; ++row) {
    const std::size_t label = row % outputs;
    for (std::size_t i = 0; i < inputs; ++i) set.Inputs.push_back(step(random) * grid + static_cast<double>(label));
    for (std::size_t k = 0; k < outputs; ++k)
      set.Targets.push_back(outputs == 1 ? static_cast<double>(label % 3) : (k == label ? 100.0 : 0.0));
  }
  return set;
}

}  // namespace qnet::test
