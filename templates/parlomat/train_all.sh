#!/bin/sh
# Builds the chat bot app from the project folder: the answer networks of
# every topic with their engine tables, the topics' engines, the question classifier and
# its engine, the browser forms of the networks, the web app. Stops at the
# first step that fails, so that later steps never work on the files of an
# earlier run and a failed build is never reported as completed.

cd "$(dirname "$0")" || exit 1
. ./utils/build_steps.sh

find_runtimes python node
begin_build 6
run_step "training the answer networks of every topic and writing their engine tables" "$PYTHON" train_keras_chatbot.py
run_step "training the engine of every topic" "$PYTHON" train_qnet_chatbot.py
run_step "writing the topic engines for the browser" "$NODE" convert_qnet_to_json.js
run_step "training the question classifier and its engine" "$PYTHON" train_keras_with_qnet_classification.py
# Every topic folder: its encoder and decoder, then the classifier's network.
set --
for topic in model/chatbot/*/; do
  topic=${topic%/}
  set -- "$@" "$topic/encode_keras_model.h5" "$topic/encoder" "$topic/decoder_keras_model.h5" "$topic/decoder"
done
run_step "converting the networks for the browser" \
  "$PYTHON" utils/convert_keras_models.py "$@" model/classification/keras_model.h5 model/classification
run_step "building the web app" "$NODE" utils/build_web_app.mjs build
end_build
