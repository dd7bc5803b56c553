#!/bin/sh
# Trains the engine alone.
cd "$(dirname "$0")" || exit 1
. ./utils/build_steps.sh
find_runtimes python
exec "$PYTHON" train_qnet.py
