#!/bin/sh
# Trains the answer networks of every topic alone.
exec sh "$(dirname "$0")/utils/run_python.sh" train_keras_chatbot.py "$@"
