#!/usr/bin/env bash
# Installs what is missing, builds, starts the local Firebird server for the server-mode tests
# and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
bash scripts/start-firebird-server.sh
export SICOM_TEST_SERVER=localhost
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
