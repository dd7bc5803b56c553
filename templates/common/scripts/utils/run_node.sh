#!/bin/sh
# Runs one Node.js script of the project with the runtime the build finds:
#   sh utils/run_node.sh <script.js> [arguments...]
cd "$(dirname "$0")/.." || exit 1
. ./utils/build_steps.sh
find_runtimes node >&2
exec "$NODE" "$@"
