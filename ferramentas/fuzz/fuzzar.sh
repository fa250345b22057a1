#!/bin/bash
# Builds the fuzz targets with clang's libFuzzer (AddressSanitizer + UBSan)
# in build/fuzz and runs each one for a given time.
#
#   ferramentas/fuzz/fuzzar.sh [SECONDS] [save|grade ...]
#
# SECONDS per target (default 600); no names: both targets, one after the
# other. Each run grows its own corpus in build/fuzz/corpus_<name> (in
# $VAPREIRA_FUZZ_CORPUS/corpus_<name> when that names a folder) from the
# seeds in ferramentas/fuzz/corpus_<name> (for the save, also the saves up to
# the 1 MiB cap that saves_grandes.sh writes into build/fuzz/saves_grandes);
# a crash, a leak, a sanitizer report or an input that runs over 10 s leaves
# its input in build/fuzz/artefatos/ and stops with an error.
# Replay one input with: build/fuzz/fuzz_<name> build/fuzz/artefatos/<file>
set -e
cd "$(dirname "$0")/../.."
. ferramentas/pacotes.sh
instalar_pacotes $PACOTES_BASE $PACOTES_FUZZ

segundos=${1:-600}
shift || true
alvos=("$@")
[ ${#alvos[@]} -eq 0 ] && alvos=(save grade)

if [ ! -f build/fuzz/build.ninja ]; then
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVAPREIRA_TESTES=OFF -DVAPREIRA_FUZZ=ON >/dev/null
fi
cmake --build build/fuzz --target $(printf 'fuzz_%s ' "${alvos[@]}")

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build/fuzz/artefatos
for alvo in "${alvos[@]}"; do
  corpus=${VAPREIRA_FUZZ_CORPUS:-build/fuzz}/corpus_$alvo
  mkdir -p "$corpus"
  sementes=("ferramentas/fuzz/corpus_$alvo")
  opcoes=()
  if [ "$alvo" = save ]; then
    ferramentas/fuzz/saves_grandes.sh build/fuzz/saves_grandes
    sementes+=(build/fuzz/saves_grandes)
    opcoes+=(-max_len=1048600)  # past the cap, so inputs on both sides of it
  fi
  echo "== fuzz_$alvo for ${segundos} s (corpus $corpus)"
  # -close_fd_mask=2: the game's own log lines are dropped; the fuzzer's
  # figures and every sanitizer report still show.
  build/fuzz/fuzz_$alvo "$corpus" "${sementes[@]}" -max_total_time="$segundos" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -close_fd_mask=2 "${opcoes[@]}" \
    -artifact_prefix=build/fuzz/artefatos/${alvo}_
done
