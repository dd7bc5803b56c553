#!/bin/sh
# Fails when a tracked C++ file differs from the tree's .clang-format style,
# naming each such file; run tools/style/check_format.sh --fix to rewrite them.
set -eu
cd "$(dirname "$0")/../.."
CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
files=$(git ls-files '*.cpp' '*.h' '*.hpp' '*.cc' '*.c')
if [ "${1:-}" = "--fix" ]; then
  echo "$files" | xargs "$CLANG_FORMAT" -i
  exit 0
fi
echo "$files" | xargs "$CLANG_FORMAT" --dry-run --Werror
