#!/bin/bash
# Writes save files up to the 1 MiB cap of the loader into the folder given,
# as seeds for fuzz_save (generated, so the repository holds no giant files):
#
#   carimbos_160000.json    160,000 one-letter stamps: about 640 KB, 1.12 MB
#                           when written tab-indented
#   cristais_90000.json     90,000 empty crystal entries: under 1 MiB, far
#                           over it when written with five slots each
#   selos_expoentes.json    "1e9" seals that are written as ten digits
#   no_limite.json          a save padded to exactly 1048576 bytes
#   acima_do_limite.json    one byte more
#
#   ferramentas/fuzz/saves_grandes.sh FOLDER
set -e
pasta=${1:?usage: $0 FOLDER}
mkdir -p "$pasta"
limite=1048576

{ printf '{"versao":1,"carimbos":['; yes '"a"' | head -n 160000 | paste -sd, -; printf ']}'; } \
  > "$pasta/carimbos_160000.json"
{ printf '{"cristais":{'; seq 0 89999 | sed 's/.*/"&":[]/' | paste -sd, -; printf '}}'; } \
  > "$pasta/cristais_90000.json"
{ printf '{"selos":['; yes 1e9 | head -n 200000 | paste -sd, -; printf ']}'; } > "$pasta/selos_expoentes.json"
inicio='{"gotas": 5}'
{ printf '%s' "$inicio"; head -c $((limite - ${#inicio})) /dev/zero | tr '\0' ' '; } > "$pasta/no_limite.json"
{ printf '%s' "$inicio"; head -c $((limite - ${#inicio} + 1)) /dev/zero | tr '\0' ' '; } > "$pasta/acima_do_limite.json"

for f in "$pasta"/*.json; do
  tamanho=$(stat -c %s "$f")
  case "$f" in
    */acima_do_limite.json) [ "$tamanho" -eq $((limite + 1)) ] ;;
    */no_limite.json) [ "$tamanho" -eq $limite ] ;;
    *) [ "$tamanho" -le $limite ] ;;
  esac || { echo "saves_grandes.sh: $f has $tamanho bytes" >&2; exit 1; }
done
