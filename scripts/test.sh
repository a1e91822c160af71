#!/usr/bin/env bash
# Installs what is missing, builds, starts the local Firebird server for the server-mode tests,
# runs the whole test suite, builds and checks the Debian package (scripts/package-check.sh),
# then builds the fuzz targets with clang in build-fuzz/ and runs
# each for a fixed number of inputs (SICOM_FUZZ_RUNS, 20000 by default; 0 skips the step).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
bash scripts/start-firebird-server.sh
export SICOM_TEST_SERVER=localhost
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"

# The Debian package: built, unpacked into a clean root and run from there, checked by lintian.
bash scripts/package-check.sh

runs="${SICOM_FUZZ_RUNS:-20000}"
if [ "$runs" -gt 0 ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSICOM_FUZZ=ON >/dev/null
  cmake --build build-fuzz -j2 --target fuzz-datapacket fuzz-inifile fuzz-validator
  for target in datapacket inifile validator; do
    work="$(mktemp -d)"
    cp fuzz/corpus/"$target"/* "$work"/
    echo "fuzz-$target: $runs entradas"
    ./build-fuzz/fuzz/fuzz-"$target" -runs="$runs" -max_len=65536 -rss_limit_mb=1024 \
      "$work" >"$work.log" 2>&1 || { tail -n 40 "$work.log"; exit 1; }
    rm -rf "$work" "$work.log"
  done
fi
