#!/bin/sh
# Builds the face app from the project folder: face crops of the training and
# test pictures, the face network (with its browser form) and the engine.
# Stops at the first step that fails, so that later steps never work on the
# files of an earlier run and a failed build is never reported as completed.

cd "$(dirname "$0")" || exit 1
. ./utils/build_steps.sh

find_runtimes python node
begin_build 4
run_step "finding the faces in the training pictures" "$NODE" generate_dataset.js true train
run_step "finding the faces in the test pictures" "$NODE" generate_dataset.js true test
run_step "training the face network for the app and the engine" "$PYTHON" train_keras_with_qnet.py
run_step "refreshing the offline copy of the web app" "$NODE" utils/offline-revision.js
end_build
