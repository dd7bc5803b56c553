#!/bin/sh
# Trains the question classifier and its engine alone.
exec sh "$(dirname "$0")/utils/run_python.sh" train_keras_with_qnet_classification.py "$@"
