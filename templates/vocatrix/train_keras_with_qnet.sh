#!/bin/sh
# Trains the spectrogram network and the engine alone.
cd "$(dirname "$0")" || exit 1
. ./utils/build_steps.sh
find_runtimes python
exec "$PYTHON" train_keras_with_qnet.py
