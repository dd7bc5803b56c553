#!/bin/sh
# Builds the emotion app from the project folder: the face mesh of every
# training picture into the feature table, then the engine on that table.
# Stops at the first step that fails, so that later steps never work on the
# files of an earlier run and a failed build is never reported as completed.

cd "$(dirname "$0")" || exit 1
. ./utils/build_steps.sh

find_runtimes python node
begin_build 3
run_step "finding the face mesh in the training pictures" "$NODE" generate_dataset.js true
run_step "training the engine" "$PYTHON" train_qnet.py
run_step "refreshing the offline copy of the web app" "$NODE" utils/offline-revision.js
end_build
