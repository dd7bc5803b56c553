#!/bin/sh
# Writes the JSON form of every topic engine alone.
exec sh "$(dirname "$0")/utils/run_node.sh" convert_qnet_to_json.js
