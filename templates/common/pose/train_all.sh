#!/bin/sh
# Builds a keypoint app (hand, body or emotion) from the project folder: the
# detector over the training pictures and their mirror images, the feature
# table, the engine, the offline copy of the web app.
# Stops at the first step that fails, so that the engine never trains on the
# table of an earlier run and a failed build is never reported as completed.

cd "$(dirname "$0")" || exit 1
. ./utils/build_steps.sh

find_runtimes python node
begin_build 3
run_step "detecting the keypoints in the training pictures" "$NODE" generate_dataset.js true
run_step "training the engine on the keypoint features" "$PYTHON" train_qnet.py
run_step "refreshing the offline copy of the web app" "$NODE" utils/offline-revision.js
end_build
