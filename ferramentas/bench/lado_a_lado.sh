#!/bin/bash
# The game side by side with another program in real windows under Xvfb:
# CPU (all threads, as % of one core) and resident memory at the world map
# and in a level while moving, both measured over the same seconds.
#
#   ferramentas/bench/lado_a_lado.sh WxH [par] [segundos]
#
# par (what runs next to what, each on its own Xvfb display, so each has
# its own keyboard focus):
#   par        the game and the peer platformer (supertux2 --renderer sdl -w -g WxH)
#   renderers  the game with SDL's GL renderer (SDL_RENDER_DRIVER=opengl)
#              and as it chooses by itself (where GL draws on the CPU: SDL's
#              software renderer, the window's pixels straight to X)
#
# Needs xvfb, xdotool, x11-apps and netpbm (screenshots of each phase go to
# $SAIDA, /tmp/lado_a_lado by default), the release build in build/rel and,
# for `par`, Debian's supertux package. Each program starts with an empty
# home (a fresh save). The figures depend on the machine's load: the load
# average is printed with them.
set -u
cd "$(dirname "$0")/../.."
TAM=${1:-960x540}
PAR=${2:-par}
SEG=${3:-20}
W=${TAM%x*}
H=${TAM#*x}
JOGO=$PWD/build/rel/vapreira
PAR_PROG=/usr/games/supertux2
SAIDA=${SAIDA:-/tmp/lado_a_lado}
mkdir -p "$SAIDA"
[ -x "$JOGO" ] || { echo "error: build the game first: cmake --build build/rel --target vapreira" >&2; exit 1; }
for p in Xvfb xdotool xwd xwdtopnm pnmtopng; do
  command -v $p >/dev/null || { echo "error: missing $p (apt-get install xvfb xdotool x11-apps netpbm)" >&2; exit 1; }
done

PIDS=()     # the X servers
PROGS=()    # the programs measured
# The programs go first, while their displays still exist: a program whose
# X server vanished may spin instead of exiting (the peer did).
limpar() {
  for p in "${PROGS[@]}"; do kill "$p" 2>/dev/null; done
  sleep 1
  for p in "${PROGS[@]}"; do kill -9 "$p" 2>/dev/null; done
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null; done
}
trap limpar EXIT

# A free display number from 60 up.
tela_livre() {
  local n=$1
  while [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
  echo $n
}

abrir_tela() {  # display number
  Xvfb :$1 -screen 0 ${W}x${H}x24 -nolisten tcp >/dev/null 2>&1 &
  PIDS+=($!)
  for _ in $(seq 100); do DISPLAY=:$1 xdotool getdisplaygeometry >/dev/null 2>&1 && return 0; sleep 0.1; done
}

tecla() {  # display key [hold]
  DISPLAY=$1 xdotool keydown "$2"
  sleep "${3:-0.15}"
  DISPLAY=$1 xdotool keyup "$2"
}

foto() { DISPLAY=$1 xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$SAIDA/$2.png"; }

focar() {  # display, window name
  local w
  for _ in $(seq 100); do
    w=$(DISPLAY=$1 xdotool search --name "$2" 2>/dev/null | head -1)
    [ -n "$w" ] && break
    sleep 0.2
  done
  [ -n "$w" ] || return 1
  DISPLAY=$1 xdotool windowsize "$w" "$W" "$H" windowmove "$w" 0 0 windowfocus "$w" 2>/dev/null
  echo "$w"
}

# CPU ticks (user + system, every thread) and resident kB of a process.
ticks() { awk '{print $14 + $15}' /proc/$1/stat 2>/dev/null || echo 0; }
rss() { awk '/^VmRSS/ {print $2}' /proc/$1/status 2>/dev/null || echo 0; }

HZ=$(getconf CLK_TCK)
A=$(tela_livre 60)
abrir_tela $A
B=$(tela_livre $((A + 1)))
abrir_tela $B

# Program A: the game. Program B: the peer, or the game again.
HOME_A=$(mktemp -d)
HOME_B=$(mktemp -d)
case "$PAR" in
  par)
    NOME_A="vapreira"; NOME_B="supertux2"
    HOME=$HOME_A DISPLAY=:$A SDL_AUDIODRIVER=dummy "$JOGO" >"$SAIDA/a.log" 2>&1 &
    PA=$!
    HOME=$HOME_B DISPLAY=:$B SDL_AUDIODRIVER=dummy "$PAR_PROG" --renderer sdl -w -g "$TAM" >"$SAIDA/b.log" 2>&1 &
    PB=$!
    ;;
  renderers)
    NOME_A="vapreira (opengl)"; NOME_B="vapreira (own choice)"
    HOME=$HOME_A DISPLAY=:$A SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=opengl "$JOGO" >"$SAIDA/a.log" 2>&1 &
    PA=$!
    HOME=$HOME_B DISPLAY=:$B SDL_AUDIODRIVER=dummy "$JOGO" >"$SAIDA/b.log" 2>&1 &
    PB=$!
    ;;
  *) echo "error: unknown pair '$PAR' (par, renderers)" >&2; exit 1 ;;
esac
PROGS+=($PA $PB)

# The game: the opening story closed, the world map; Space enters 1-1.
jogo_ao_mapa() {
  focar :$1 Vapreira >/dev/null || return 1
  sleep 4
  tecla :$1 Return
}
jogo_a_fase() { tecla :$1 space; }
# The peer: title menu, Start Game, Story Mode, the intro skipped, the map;
# the first level is one step down.
par_ao_mapa() {
  focar :$1 SuperTux >/dev/null || return 1
  sleep 8
  tecla :$1 Return; sleep 2
  tecla :$1 Return; sleep 8
  tecla :$1 Escape
}
par_a_fase() { tecla :$1 Down; sleep 2; tecla :$1 Return; sleep 10; tecla :$1 space; }

ao_mapa() { if [ "$2" = supertux2 ]; then par_ao_mapa $1; else jogo_ao_mapa $1; fi; }
a_fase() { if [ "$2" = supertux2 ]; then par_a_fase $1; else jogo_a_fase $1; fi; }
# Running right, jumping now and then, until told to stop.
andar() {
  DISPLAY=:$1 xdotool keydown Right
  while [ ! -e "$SAIDA/parar" ]; do tecla :$1 space 0.3; sleep 0.9; done
  DISPLAY=:$1 xdotool keyup Right
}

medir() {  # phase name
  local ta0 tb0 ta1 tb1
  foto :$A "$1-a-inicio"; foto :$B "$1-b-inicio"
  ta0=$(ticks $PA); tb0=$(ticks $PB)
  sleep "$SEG"
  ta1=$(ticks $PA); tb1=$(ticks $PB)
  foto :$A "$1-a-fim"; foto :$B "$1-b-fim"
  local ca cb
  ca=$(awk -v d=$((ta1 - ta0)) -v hz=$HZ -v s=$SEG 'BEGIN {printf "%.1f", 100 * d / hz / s}')
  cb=$(awk -v d=$((tb1 - tb0)) -v hz=$HZ -v s=$SEG 'BEGIN {printf "%.1f", 100 * d / hz / s}')
  local ra rb
  ra=$(rss $PA); rb=$(rss $PB)
  printf '| %s | %s | %s %% | %s MiB | %s %% | %s MiB | %s | %s |\n' "$TAM" "$1" "$ca" $((ra / 1024)) "$cb" $((rb / 1024)) \
    "$(awk -v a=$ca -v b=$cb 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}')" \
    "$(awk -v a=$ra -v b=$rb 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}')"
}

rm -f "$SAIDA/parar"
ao_mapa $A "$NOME_A" & J1=$!
ao_mapa $B "$NOME_B" & J2=$!
wait $J1 $J2
sleep 6
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "| window | where | $NOME_A CPU | $NOME_A RSS | $NOME_B CPU | $NOME_B RSS | CPU ratio | RSS ratio |"
echo "|---|---|---|---|---|---|---|---|"
medir mapa
a_fase $A "$NOME_A" & J1=$!
a_fase $B "$NOME_B" & J2=$!
wait $J1 $J2
sleep 4
andar $A & J1=$!
andar $B & J2=$!
sleep 2
medir fase
touch "$SAIDA/parar"
wait $J1 $J2
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "screenshots of each phase: $SAIDA"
