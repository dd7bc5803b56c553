# Runtime lookup and step runner of the templates' POSIX build scripts,
# sourced by train_all.sh from the project folder.
#
# A build shows its numbered steps and the lines the project's own scripts
# mark for the user (lines that begin with "> "); everything the steps print,
# library banners and per-sample progress included, goes to BUILD_OUTPUT.
# Lines marked "> warning:" are repeated when the build ends.

BUILD_OUTPUT=log/build_output.log

# Libraries keep their own chatter down; what is left lands in BUILD_OUTPUT.
# TensorFlow's oneDNN kernels stay on: they train the networks three to six
# times faster on a CPU, and with determinism on give the same weights on
# every run.
export TF_USE_LEGACY_KERAS=1
export TF_CPP_MIN_LOG_LEVEL=2
export PYTHONUNBUFFERED=1

# A runtime named by the host wins; then the project's own environment; then the
# folders where an installation keeps its bundled runtimes (a later hit
# overrides an earlier one, as on Windows); then the first one on PATH.
find_python() {
  if [ -n "${VELM_PYTHON:-}" ]; then echo "$VELM_PYTHON"; return; fi
  if [ -x ./.venv/bin/python ]; then echo ./.venv/bin/python; return; fi
  found=
  for candidate in ../../bin/Python/Python36 ../../../bin/Python36 /bin/Python/Python36; do
    if [ -x "$candidate/python" ]; then found="$candidate/python"; fi
  done
  if [ -n "$found" ]; then echo "$found"; return; fi
  command -v python3
}

find_node() {
  if [ -n "${VELM_NODE:-}" ]; then echo "$VELM_NODE"; return; fi
  found=
  for candidate in ../../bin/JavaScript/nodejs ../../../bin/JavaScript/nodejs /bin/JavaScript/nodejs; do
    if [ -x "$candidate/node" ]; then found="$candidate/node"; fi
  done
  if [ -n "$found" ]; then echo "$found"; return; fi
  command -v node
}

# Sets PYTHON and NODE, or ends the build naming what is missing.
# Usage: find_runtimes [python] [node]
find_runtimes() {
  for runtime in "$@"; do
    case $runtime in
      python)
        PYTHON=$(find_python)
        if [ -z "$PYTHON" ]; then
          echo "No Python runtime found: set VELM_PYTHON or create ./.venv." >&2
          exit 1
        fi
        echo "Python runtime: $PYTHON" ;;
      node)
        NODE=$(find_node)
        if [ -z "$NODE" ]; then
          echo "No Node.js runtime found: set VELM_NODE or put node on PATH." >&2
          exit 1
        fi
        echo "Node.js runtime: $NODE" ;;
    esac
  done
}

# The converter of the environment that trained the model, whatever its layout.
tensorflowjs_converter() {
  "$PYTHON" -c 'import sys; from tensorflowjs.converters.converter import pip_main; sys.exit(pip_main())' "$@"
}

# Starts a build of `count` steps: a fresh output log.
begin_build() {
  build_steps=$1
  build_step=0
  mkdir -p log
  : > "$BUILD_OUTPUT"
}

show_step_output() {
  while IFS= read -r line || [ -n "$line" ]; do
    printf '%s\n' "$line" >> "$BUILD_OUTPUT"
    case $line in
      "> "*) printf '  %s\n' "${line#> }" ;;
    esac
  done
}

# Runs one step: run_step "what it does" command [arguments...]. A failed step
# ends the build with its exit code, naming it and showing the end of its output,
# so that later steps never work on the files of an earlier run; a step done
# says how long it took.
run_step() {
  title=$1
  shift
  build_step=$((build_step + 1))
  echo "step $build_step of $build_steps: $title"
  printf '\n=== step %s of %s: %s\n=== %s\n' "$build_step" "$build_steps" "$title" "$*" >> "$BUILD_OUTPUT"
  step_started=$(date +%s)
  # The step's status comes back on descriptor 4 while its output is filtered.
  exec 3>&1
  code=$({ { "$@" 2>&1; echo "$?" >&4; } | show_step_output >&3; } 4>&1)
  exec 3>&-
  if [ "$code" -ne 0 ]; then
    echo
    tail -n 15 "$BUILD_OUTPUT"
    echo
    echo "Build step \"$*\" failed with exit code $code; the whole output is in $BUILD_OUTPUT." >&2
    exit "$code"
  fi
  took="  step $build_step took $(($(date +%s) - step_started)) s"
  echo "$took"
  echo "$took" >> "$BUILD_OUTPUT"
}

# Repeats the warnings of the build and prints the closing message.
end_build() {
  warned=
  while IFS= read -r line; do
    case $line in
      "> warning:"*)
        [ -n "$warned" ] || echo "Warnings:"
        warned=1
        printf '  %s\n' "${line#> }" ;;
    esac
  done < "$BUILD_OUTPUT"
  echo
  echo
  echo
  echo "Building of the neural network application completed..."
}
