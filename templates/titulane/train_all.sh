#!/bin/sh
# Builds the headline app from the project folder: the split of the headline
# table, the text network and the engine, the browser form of the network,
# the web app. Stops at the first step that fails, so that later steps never
# work on the files of an earlier run and a failed build is never reported as
# completed.

cd "$(dirname "$0")" || exit 1
. ./utils/build_steps.sh

find_runtimes python node
begin_build 4
run_step "splitting the headline table" "$PYTHON" generate_dataset.py
run_step "training the headline network and the engine" "$PYTHON" train_keras_with_qnet.py
# Half precision: the word vectors are most of the network, and training
# rounded every weight to it already (utils/text_classifier.py).
run_step "converting the headline network for the browser" \
  tensorflowjs_converter --input_format=keras --output_format=tfjs_layers_model --quantize_float16='*' \
  model/keras_model.h5 model
run_step "building the web app" "$NODE" utils/build_web_app.mjs build
end_build
