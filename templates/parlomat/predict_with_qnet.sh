#!/bin/sh
# Answers a question (the first argument) from the trained models.
exec sh "$(dirname "$0")/utils/run_python.sh" predict_with_qnet.py "$@"
