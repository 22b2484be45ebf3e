#!/usr/bin/env bash
# Starts the program from the build folder with a seat of its own in RUN_DIR: on first
# use it creates the demo database and the seat's configuration file naming it.
set -euo pipefail
build=${1:-build}
run_dir=$(realpath -m "${2:-run}")
database="$run_dir/dados/contaspagar.fdb"

mkdir -p "$run_dir/configuracoes" "$run_dir/dados" "$run_dir/Relatorios"
export CP_PROGRAM_DIR="$run_dir"
if [ ! -f "$database" ]; then
    echo "Criando o banco de demonstração em $database"
    "$build/db/cpdb" "$database"
fi
"$build/db/cpdb" --posto "$run_dir" --banco "$database"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Sem tela gráfica: o programa roda em modo offscreen (Ctrl+C encerra)."
    export QT_QPA_PLATFORM=offscreen
fi
shift $(( $# < 2 ? $# : 2 ))
exec "$build/src/contaspagar" "$@"
