#!/usr/bin/env bash
# The soak: SOAK_GAMES (1000) seeded computer-only games on varied settings, random events on,
# each checking the game's bookkeeping after every move, then SOAK_NET_GAMES (100) seeded
# network games of a host and clients with faults on the wire (network-soak). Any game that
# faults, stops moving or does not end alike on every copy fails the soak.
#   tools/soak.sh BUILD_DIR
set -uo pipefail
build=$(cd "${1:?usage: tools/soak.sh BUILD_DIR}" && pwd)
cli="$build/tools/tumbra-cli"
games=${SOAK_GAMES:-1000}
netGames=${SOAK_NET_GAMES:-100}
jobs=${JOBS:-$(nproc)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The options of game N, drawn from N so that a failing game is run again by its number alone.
options_for() {
  local n=$1
  RANDOM=$n  # bash's generator, seeded by the game's number
  local placement=$((RANDOM % 5 + 1)) bonus=$((RANDOM % 6))
  [ "$placement" -eq 1 ] && [ "$bonus" -eq 0 ] && bonus=3
  local names=(Stonewall Bully Moose Ahab Paranoid Clyde) players=() count=$((RANDOM % 5 + 2))
  for ((k = 0; k < count; k++)); do players+=("${names[$((RANDOM % 6))]}"); done
  echo "--seed $n --games 1 --max-rounds 400 --events $((RANDOM % 2 + 2))" \
       "--placement $placement --bonus $bonus --counts $((RANDOM % 3 + 1))" \
       "--ships $((RANDOM % 4 + 1)) --ports $((RANDOM % 4 + 1)) --conquer $((RANDOM % 5 + 1))" \
       "--first $((RANDOM % 7 + 1)) --hq-select $((RANDOM % 2 + 1))" \
       "--resolution $((RANDOM % 2 + 1))" \
       "--players $(IFS=,; echo "${players[*]}")"
}
export -f options_for
export cli work

run_game() {
  local n=$1 args
  args=$(options_for "$n")
  # shellcheck disable=SC2086
  if ! "$cli" play $args > "$work/game$n.txt" 2>&1; then
    echo "game $n failed: tumbra-cli play $args"
    tail -5 "$work/game$n.txt"
    return 1
  fi
}
export -f run_game

echo "== $games computer-only games, $jobs at a time"
start=$(date +%s)
if ! seq 1 "$games" | xargs -P "$jobs" -I{} bash -c 'run_game {}'; then
  echo "the soak failed"
  exit 1
fi
rounds=$(cat "$work"/game*.txt | awk '/^game /{for (i = 1; i < NF; i++) if ($i == "rounds") s += $(i + 1)} END {print s + 0}')
echo "$games games, $rounds rounds in all, in $(( $(date +%s) - start )) s: every move kept the books"

echo "== $netGames network games with faults on the wire"
"$build/tests/network-soak" --games "$netGames" || { echo "the network soak failed"; exit 1; }
