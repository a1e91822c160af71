#!/usr/bin/env bash
# Installs every Debian package that the build, the programs and the tests need.
# This is the single list of packages of the project; it does nothing when all are present.
set -euo pipefail

PACKAGES=(
  # build
  g++ cmake ninja-build pkg-config
  # Qt 6: core, sql (Firebird driver), gui, widgets, print support
  qt6-base-dev libqt6sql6-ibase
  # Qt's own texts in Portuguese (dialogs, context menus, print preview)
  qt6-translations-l10n
  # Firebird 3: client library, embedded engine, isql-fb and gbak, server for multi-user tests
  libfbclient2 firebird-dev firebird3.0-server-core firebird3.0-utils firebird3.0-server
  # archive
  libzip-dev zip unzip
  # tests
  libgtest-dev poppler-utils xvfb xauth
  # Debian package: dependencies of the binaries (dpkg-shlibdeps) and the package check
  dpkg-dev lintian
  # fuzz targets (libFuzzer): clang and its sanitizer and fuzzer runtimes
  clang libclang-rt-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

echo "Instalando pacotes: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# The Firebird server package asks for the SYSDBA password: keep the packaged default.
echo "firebird3.0-server shared/firebird/enabled boolean true" | $SUDO debconf-set-selections || true
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
