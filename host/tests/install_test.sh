#!/bin/sh
# velm installed with `cmake --install` and run with the checkout out of its
# reach: it finds its modules and its build runtime beside itself.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$(cd "$2" && pwd -P)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

# The runtime (a copy of the Python environment and the Node packages, some
# gigabytes) is left out here; the README's Install section covers it.
cmake --install "$build" --prefix "$prefix" --component velm --strip >/dev/null

found=$(grep -rlF "$source" "$prefix" || true)
if [ -n "$found" ]; then
  echo "installed files name the checkout $source:"
  echo "$found"
  exit 1
fi

# Everything below runs with an empty folder mounted over the checkout, in a
# mount namespace of its own; without one (no unshare), the checkout stays
# visible and only the search above speaks for the relocation.
cat > "$work/steps.sh" <<'STEPS'
set -eu
velm=$prefix/bin/velm
unset VELM_MODULE_PATH VELM_HOME VELM_PUBLISH_HOST VELM_PUBLISH_LOGIN VELM_PUBLISH_PASSWORD
export HOME=$work XDG_DATA_HOME=$work/data
cd "$work"

"$velm" kinds > kinds.txt
grep -q "^visagor	$prefix/lib/velm/modules/visagor.so	FaceClassify	" kinds.txt || { cat kinds.txt; exit 1; }
[ "$(wc -l < kinds.txt)" -eq 8 ] || { echo "expected eight kinds:"; cat kinds.txt; exit 1; }

"$velm" new visagor faces > new.txt
grep -q "^created visagor project in $work/faces" new.txt || { cat new.txt; exit 1; }
"$velm" tree faces | grep -q '^faces \[TPubFrame\]'

# The build scripts get the runtime beside the program.
printf '#!/bin/sh\necho "home=$VELM_HOME"\necho "node_path=$NODE_PATH"\n' > faces/train_all.sh
"$velm" build faces > build.txt
grep -q "home=$prefix/lib/velm/runtime$" build.txt || { cat build.txt; exit 1; }
grep -q "node_path=$prefix/lib/velm/runtime/node_modules$" build.txt || { cat build.txt; exit 1; }

"$velm" serve faces --port 0 > serve.txt &
server=$!
for _ in $(seq 100); do grep -q 'http://' serve.txt 2>/dev/null && break; sleep 0.1; done
address=$(sed -n 's|.* at \(http://[^ ]*\) .*|\1|p' serve.txt)
python3 -c 'import sys, urllib.request; sys.exit(b"<html" not in urllib.request.urlopen(sys.argv[1]).read().lower())' \
  "${address}index.html" || { kill "$server"; echo "no page at $address"; exit 1; }
kill "$server"
wait "$server" || true

# The studio serves its page from share/velm/studio, the staged WAV writer with it.
"$velm" studio faces --no-open --port 0 > studio.txt &
studio=$!
for _ in $(seq 100); do grep -q 'http://' studio.txt 2>/dev/null && break; sleep 0.1; done
address=$(sed -n 's|.* at \(http://[^ ]*\) .*|\1|p' studio.txt)
python3 - "$address" <<'PAGE' || { kill "$studio"; echo "no studio page at $address"; exit 1; }
import http.cookiejar, sys, urllib.request
browser = urllib.request.build_opener(urllib.request.HTTPCookieProcessor(http.cookiejar.CookieJar()))
page = browser.open(sys.argv[1]).read()
wav = browser.open(sys.argv[1].split("?")[0] + "js/wav.js").read()
project = browser.open(sys.argv[1].split("?")[0] + "api/project").read()
sys.exit(not (b"velm studio" in page and b"encodeWav" in wav and b'"name":"faces"' in project))
PAGE
kill "$studio"
wait "$studio" || true
STEPS
export prefix work
if unshare -rm true 2>/dev/null; then
  unshare -rm sh -c 'mount -t tmpfs none "$1" && test ! -e "$1/CMakeLists.txt" && sh "$2"' hide "$source" "$work/steps.sh"
else
  echo "no mount namespace here: the checkout stays visible"
  sh "$work/steps.sh"
fi
echo "installed velm works without the checkout"
