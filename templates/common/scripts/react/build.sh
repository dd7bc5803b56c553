#!/bin/sh
# Builds the project's web app into its published files (utils/build_web_app.mjs).
cd "$(dirname "$0")" || exit 1
. ./utils/build_steps.sh
find_runtimes node
exec "$NODE" utils/build_web_app.mjs build
