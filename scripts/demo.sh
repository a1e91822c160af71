#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo installation in demo/ and shows it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
./build/db/demo/sicom-demo --dir demo
echo
./build/src/sicom-ms-cli info --ini demo/KOVI_8/KOVI.INI
