#!/bin/sh
# Trains the engine of every topic alone.
exec sh "$(dirname "$0")/utils/run_python.sh" train_qnet_chatbot.py "$@"
