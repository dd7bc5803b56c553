/*
 * Trains the computing layers of a TKNet one after another. TrainAllLayers times the whole run and
 * calls the before and after hooks around it. TrainLayer checks the layer against the patterns
 * and, unless ContinueTeach is set, resets the signal range, the interval tables, the random
 * generator and the epoch counter. It then takes the shared-bounds stepper on the automatic path
 * when the layer allows it, else the general one, and runs epochs of Compute, error bookkeeping
 * and Fit for each presented pattern. Intervals may be packed between epochs, and Store writes the
 * stepper's state back into the layer before each epoch handler and at the end.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>

#include "error.hpp"
#include "layer_stepper.hpp"
#include "model.hpp"

namespace qnet {

namespace {

// Only differences of these readings are used, so the clock's epoch does not matter.
std::int64_t TickCount() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Copies the net's settings into every neuron and rebuilds each synapse with weight 1, no active
// interval and IntervalCount evenly spaced bounds. For count 3 over 0..10 the bounds are 0, 5 and
// 10; the last is set to MaxSignal directly, so rounding cannot leave it short, and count 1 never
// reaches the division by count - 1. Count 0 leaves the table empty with AutoInterval on, so it
// grows from the inputs.
void InitialiseLayer(TKNet& net, TNeuronLayer& layer) {
  for (TNeuron& neuron : layer.Neurons) {
    neuron.TrainCalc = net.TrainCalc;
    neuron.IntervalCount = net.IntervalCount;
    neuron.WeightInit = net.WeightInit;
    // A neuron keeps its own signal range unless both ends are zero.
    if (neuron.MinSignal == 0.0 && neuron.MaxSignal == 0.0) {
      neuron.MinSignal = net.MinSignal;
      neuron.MaxSignal = net.MaxSignal;
    }
    const int count = neuron.IntervalCount;
    for (TSynapse& synapse : neuron.Synapses) {
      synapse.Weight = 1.0;
      synapse.Active = -1;
      synapse.AutoInterval = count == 0;
      synapse.Mediators.clear();
      for (int i = 0; i < count; ++i) {
        const double bound = i == count - 1
                                 ? neuron.MaxSignal
                                 : neuron.MinSignal + i * (neuron.MaxSignal - neuron.MinSignal) / (count - 1);
        synapse.Mediators.push_back(TMediator{bound, 1.0, 1.0, 0});
      }
    }
  }
}

// Signal range of the patterns: the smallest and largest input value.
void TakeSignalRange(TKNet& net) {
  const std::vector<double>& inputs = net.Patterns.Inputs;
  if (inputs.empty()) return;
  // One range over every input column together.
  const auto [low, high] = std::minmax_element(inputs.begin(), inputs.end());
  net.MinSignal = *low;
  net.MaxSignal = *high;
}

// A new presentation order of all patterns, drawn from the net's own
// generator. The swaps are written out (Fisher-Yates on the raw 64-bit
// draws) because std::shuffle and the standard distributions may differ
// between standard libraries, while mt19937_64's sequence is fixed; the
// remainder's bias is below 2^-40 for any pattern count the engine holds.
void MixOrder(TKNet& net) {
  net.PatternOrder.resize(net.Patterns.Count());
  for (std::size_t i = 0; i < net.PatternOrder.size(); ++i) net.PatternOrder[i] = i;
  // Walks i from the size down to 2, swapping slot i - 1 with a draw in [0, i), so each row still
  // appears exactly once.
  for (std::size_t i = net.PatternOrder.size(); i > 1; --i) {
    const std::size_t j = static_cast<std::size_t>(net.Random() % i);
    std::swap(net.PatternOrder[i - 1], net.PatternOrder[j]);
  }
}

}  // namespace

void TKNet::TrainAllLayers() {
  // Layers holds LayerCount - 1 computing layers; below two layers there is nothing to train and
  // no hook runs.
  if (LayerCount - 1 < 1) return;
  if (Layers.size() != static_cast<std::size_t>(LayerCount - 1)) BuildLayers();
  if (OnBeforeTeach) OnBeforeTeach(*this);
  const std::int64_t start = TickCount();
  for (std::size_t layer = 0; layer < Layers.size(); ++layer) TrainLayer(layer);
  // TrainTime is left unset when a layer throws.
  TrainTime = TickCount() - start;
  if (OnAfterTeach) OnAfterTeach(*this);
}

void TKNet::TrainLayer(std::size_t layer_index) {
  if (layer_index >= Layers.size()) throw Error("no computing layer " + std::to_string(layer_index + 1));
  const std::size_t patterns = Patterns.Count();
  // The share of patterns presented per epoch: TrainPatterns 0.5 of 12 gives the first 6 rows, or
  // the first 6 of the mixed order.
  const std::size_t presented = static_cast<std::size_t>(std::nearbyint(TrainPatterns * static_cast<double>(patterns)));
  if (presented == 0) throw Error("the model has no training patterns to present");
  TNeuronLayer& layer = Layers[layer_index];
  // One neuron per target value is required.
  if (layer.Neurons.size() != Patterns.OutputCount)
    throw Error("layer " + std::to_string(layer_index + 1) + " has " + std::to_string(layer.Neurons.size()) +
                " neurons for " + std::to_string(Patterns.OutputCount) + " targets");
  for (const TNeuron& neuron : layer.Neurons)
    if (neuron.Synapses.size() > Patterns.InputCount)
      throw Error("layer " + std::to_string(layer_index + 1) + " reads more inputs than the patterns hold");

  // ContinueTeach keeps the trained intervals, the generator state and the epoch counter, so
  // training resumes until EpochCount.
  if (!ContinueTeach) {
    TakeSignalRange(*this);
    InitialiseLayer(*this, layer);
    Random.seed(RandomSeed);
    EpochCurrent = 0;
  }
  StopTeach = false;
  TeachStopped = false;

  std::unique_ptr<LayerStepper> stepper;
  // The shared-bounds factory returns null when the neurons' intervals differ, which falls through
  // to the general stepper.
  if (Path == TrainingPath::Automatic) stepper = MakeSharedBoundsStepper(layer, patterns);
  if (!stepper) stepper = MakeGeneralStepper(layer);

  std::vector<double> outputs(layer.Neurons.size());
  while (EpochCurrent < EpochCount) {
    ++EpochCurrent;
    ErrorSum = 0.0;
    MaxTrainError = 0.0;
    RecognizedTeachCount = 0;
    if (MixPatterns) MixOrder(*this);
    for (std::size_t i = 0; i < presented; ++i) {
      const std::size_t row = MixPatterns ? PatternOrder[i] : i;
      const double* desired = Patterns.TargetRow(row);
      stepper->Compute(row, Patterns.InputRow(row), outputs.data());
      const double error = PatternError(outputs.data(), desired, outputs.size());
      // A pattern counts as recognised only when its error is strictly below IdentError.
      if (IdentError > error) ++RecognizedTeachCount;
      ErrorSum += error;
      // The first pattern of an epoch resets the maximum left over from the previous epoch.
      MaxTrainError = i == 0 ? error : std::max(MaxTrainError, error);
      stepper->Fit(desired, outputs.data());
    }
    TrainError = ErrorSum / static_cast<double>(presented);
    // A level of 0 or below never stops training early.
    if (TrainErrorLevel > 0.0 && TrainErrorLevel >= TrainError) StopTeach = true;
    if (OnEpochPassed) {
      stepper->Store();  // the handler sees the model as it stands
      OnEpochPassed(*this);
    }
    if (StopTeach) {
      TeachStopped = true;
      break;
    }
    // No packing after the last epoch or after a stop, so the stored intervals are exactly the
    // ones the final epoch used.
    if (EpochCurrent < EpochCount && (Density > 0 || AutoIntervals)) stepper->Pack(Density);
  }
  // Runs after a stop too, so the layer always holds the stepper's final state.
  stepper->Store();
}

}  // namespace qnet
