#!/usr/bin/env bash
# Builds the Debian package sicom-ms from build/, unpacks it into a clean temporary root
# (dpkg -x) and runs the programs from there as an installed package: a new installation, the
# demo installation and a planning generation on it (checked with validar), the manual pages;
# then lintian on the package, which must report no error.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${SICOM_BUILD_DIR:-build}"

cmake --build "$build" -j"$(nproc)" --target sicom-ms sicom-ms-cli sicom-man-pages sicom-changelog
rm -f "$build"/sicom-ms_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/sicom-ms_*.deb)
echo "Pacote: $deb"
dpkg-deb --field "$deb" Package Version Depends

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
root="$work/raiz"
dpkg -x "$deb" "$root"
cli="$root/usr/bin/sicom-ms-cli"
share="$root/usr/share/sicom-ms"
for f in "$root/usr/bin/sicom-ms" "$cli" "$root/usr/share/applications/sicom-ms.desktop" \
         "$root/usr/share/icons/hicolor/48x48/apps/sicom-ms.png" \
         "$root/usr/share/man/man1/sicom-ms-cli.1.gz" \
         "$root/usr/share/man/man1/sicom-ms-cli-instalar.1.gz" \
         "$root/usr/share/doc/sicom-ms/copyright" "$share/schema/00_version.sql" \
         "$share/reference/MS_municipio_orgaos.xml"; do
  [ -e "$f" ] || { echo "Falta no pacote: ${f#"$root"}" >&2; exit 1; }
done
# The programs must take the packaged schema and tables, never the source tree they came from.
unset SICOM_SCHEMA_DIR SICOM_REFERENCE_DIR SICOM_INI
export SICOM_DATA_DIR="$work/dados"

"$cli" --version
"$cli" instalar --pasta "$work/municipio" --municipio 34 | tee "$work/instalar.txt"
grep -qF "Estrutura da base aplicada de: $share/schema" "$work/instalar.txt"
grep -qF "Tabelas do tribunal copiadas de: $share/reference" "$work/instalar.txt"
"$cli" info --ini "$work/municipio/KOVI_8/KOVI.INI"

"$cli" instalar --pasta "$work/demo" --demo
out="$work/saida"
mkdir -p "$out/PPA_LDO_LOA"
for lei in PPA LDO LOA; do
  printf 'Texto da lei %s de 2015 do municipio de demonstracao.\r\n' "$lei" \
    > "$out/PPA_LDO_LOA/${lei}03415.doc"
done
archive=$("$cli" gerar --ini "$work/demo/KOVI_8/KOVI.INI" --subanexo 1 --saida "$out" | tail -n 1)
"$cli" validar "$archive"

zcat "$root/usr/share/man/man1/sicom-ms-cli-gerar.1.gz" | grep -q 'subanexo' \
  || { echo "Página de manual de gerar sem as opções do programa" >&2; exit 1; }

# lintian from the unpacked files' point of view: errors fail, warnings are shown.
lintian --fail-on error --tag-display-limit 0 "$deb"
echo "Pacote conferido: $deb"
