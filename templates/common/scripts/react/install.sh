#!/bin/sh
# Installs the Python packages of the training into the Python the build uses.
cd "$(dirname "$0")" || exit 1
. ./utils/build_steps.sh
find_runtimes python
exec "$PYTHON" -m pip install -r requirements.txt
