#!/bin/sh
# Builds the speaker app from the project folder: the engine on the speakers'
# voice profiles, its JSON form for the browser, the web app.
# Stops at the first step that fails, so that later steps never work on the
# files of an earlier run and a failed build is never reported as completed.

cd "$(dirname "$0")" || exit 1
. ./utils/build_steps.sh

find_runtimes python node
begin_build 3
run_step "training the engine on the speakers' voice profiles" "$PYTHON" train_qnet.py
run_step "writing the engine model as JSON for the browser" "$NODE" convert_qnet_to_json.js
run_step "building the web app" "$NODE" utils/build_web_app.mjs build
end_build
