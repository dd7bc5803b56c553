#!/bin/sh
# Runs one Python script of the project with the runtime the build finds:
#   sh utils/run_python.sh <script.py> [arguments...]
# The single-step scripts of a template (train_qnet_chatbot.sh, ...) call it.
cd "$(dirname "$0")/.." || exit 1
. ./utils/build_steps.sh
find_runtimes python >&2
exec "$PYTHON" "$@"
