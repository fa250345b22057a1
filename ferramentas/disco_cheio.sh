#!/bin/bash
# "Novo jogador" on a disk that is really full: mounts a 64 KiB tmpfs (as
# root), lets the save test fill it (8 KiB left, then none) and runs it there,
# then unmounts it. Never touches a player's own save.
#
#   ferramentas/disco_cheio.sh [TEST_PROGRAM]   (default build/teste/testes_vapreira)
set -e
cd "$(dirname "$0")/.."
programa=${1:-build/teste/testes_vapreira}
if [ "$(id -u)" -ne 0 ]; then
  echo "error: mounting a tmpfs needs root" >&2
  exit 1
fi
disco=$(mktemp -d /tmp/vapreira_disco_cheio.XXXXXX)
mount -t tmpfs -o size=64k tmpfs "$disco"
trap 'umount "$disco"; rmdir "$disco"' EXIT
df -k "$disco" | tail -1
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy VAPREIRA_DISCO_CHEIO="$disco" \
  "$programa" --gtest_filter='JogoTeste.NewPlayerKeepsTheOldSaveOnAFullDiskOrDoesNotReset'
