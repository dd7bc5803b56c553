/*
 * A LayerStepper bound to one layer by reference: Compute stores each neuron's weighted synapse
 * sum in its Output and in outputs, Fit hands each neuron its desired value, and Pack packs every
 * synapse's mediators to the given density.
 */
#include "layer_stepper.hpp"
#include "synapse.hpp"

namespace qnet {

namespace {

class GeneralStepper final : public LayerStepper {
 public:
  explicit GeneralStepper(TNeuronLayer& layer) : layer_(layer) {}

  // Synapse s reads inputs[s], so inputs must hold as many values as a neuron has synapses.
  void Compute(std::size_t, const double* inputs, double* outputs) override {
    for (std::size_t n = 0; n < layer_.Neurons.size(); ++n) {
      TNeuron& neuron = layer_.Neurons[n];
      double sum = 0.0;
      for (std::size_t s = 0; s < neuron.Synapses.size(); ++s)
        sum += neuron.Synapses[s].Weight * SynapseSignal(neuron.Synapses[s], inputs[s]);
      neuron.Output = sum;
      outputs[n] = sum;
    }
  }

  void Fit(const double* desired, const double*) override {
    for (std::size_t n = 0; n < layer_.Neurons.size(); ++n) FitNeuron(layer_.Neurons[n], desired[n]);
  }

  void Pack(int density) override {
    for (TNeuron& neuron : layer_.Neurons)
      for (TSynapse& synapse : neuron.Synapses) {
        MediatorList list(synapse.Mediators);
        PackIntervals(list, density);
      }
  }

  // Nothing to store, because Compute already wrote every Output into the layer itself.
  void Store() override {}

 private:
  TNeuronLayer& layer_;
};

}  // namespace

std::unique_ptr<LayerStepper> MakeGeneralStepper(TNeuronLayer& layer) {
  return std::make_unique<GeneralStepper>(layer);
}

}  // namespace qnet
