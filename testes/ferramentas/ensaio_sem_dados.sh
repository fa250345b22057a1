#!/bin/sh
# ensaio without --dados plays on a new temporary data folder of its own and
# removes it at exit: a route replayed twice holds both times, the per-user
# data folder stays empty and nothing is left in the temporary folder.
# Usage: ensaio_sem_dados.sh <ensaio> <route file>
set -u
ensaio=$1
percurso=$2
raiz=$(mktemp -d) || exit 1
trap 'rm -rf "$raiz"' EXIT
mkdir "$raiz/xdg" "$raiz/tmp"
for vez in 1 2; do
  if ! XDG_DATA_HOME="$raiz/xdg" TMPDIR="$raiz/tmp" "$ensaio" --percurso "$percurso" >"$raiz/relatorio" 2>&1; then
    echo "ensaio_sem_dados: replay $vez of $percurso failed:"
    grep '"mensagem"' "$raiz/relatorio"
    exit 1
  fi
done
for pasta in xdg tmp; do
  if [ -n "$(find "$raiz/$pasta" -mindepth 1)" ]; then
    echo "ensaio_sem_dados: the run left files in $pasta:"
    find "$raiz/$pasta" -mindepth 1
    exit 1
  fi
done
echo "ensaio_sem_dados: $percurso held twice; the data and temporary folders are empty"
