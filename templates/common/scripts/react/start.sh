#!/bin/sh
# Runs the web app's development server on 127.0.0.1 (port 3000, or the first argument).
cd "$(dirname "$0")" || exit 1
. ./utils/build_steps.sh
find_runtimes node
exec "$NODE" utils/build_web_app.mjs serve "${1:-3000}"
