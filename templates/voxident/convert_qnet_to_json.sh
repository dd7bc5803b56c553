#!/bin/sh
# Writes model/qnet_model.json from model/qnet_model.js.
cd "$(dirname "$0")" || exit 1
. ./utils/build_steps.sh
find_runtimes node
exec "$NODE" convert_qnet_to_json.js
