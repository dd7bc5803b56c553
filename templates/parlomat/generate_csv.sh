#!/bin/sh
# Writes the engine tables of the topics alone.
exec sh "$(dirname "$0")/utils/run_python.sh" generate_csv.py "$@"
