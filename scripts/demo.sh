#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo installation in demo/, runs the planning
# generation (Sub-annex I) and the monthly generation of March for the executive (Sub-annex II)
# on it and checks the two archives they produced.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
./build/db/demo/sicom-demo --dir demo
echo
./build/src/sicom-ms-cli info --ini demo/KOVI_8/KOVI.INI
echo

# The texts of the three laws are documents the accountant places beside the files; the run
# checks for them and packs them into the archive.
out=demo/saida
mkdir -p "$out/PPA_LDO_LOA"
for lei in PPA LDO LOA; do
  printf 'Texto da lei %s de 2015 do municipio de demonstracao.\r\n' "$lei" \
    > "$out/PPA_LDO_LOA/${lei}03415.doc"
done
archive=$(./build/src/sicom-ms-cli gerar --ini demo/KOVI_8/KOVI.INI --subanexo 1 --saida "$out" \
  | tail -n 1)
echo
./build/src/sicom-ms-cli validar "$archive"
echo

# March, the last month whose diary is closed, for the executive (entity 1): every monthly file
# (no --arquivos: the run of all of them, which ends with the balance check by bank account and
# fund source; a divergence or a logged error makes gerar exit 1 and stops the script).
balancete=$(./build/src/sicom-ms-cli gerar --ini demo/KOVI_8/KOVI.INI --subanexo 2 --entidade 1 \
  --mes 03 --licitacao --saida "$out" | tail -n 1)
echo
./build/src/sicom-ms-cli validar "$balancete"
echo
echo "Configuração da demonstração: $(pwd)/demo/KOVI_8/KOVI.INI"
echo "Arquivo gerado (planejamento): $(realpath "$archive")"
echo "Arquivo gerado (março, prefeitura): $(realpath "$balancete")"
