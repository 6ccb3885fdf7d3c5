#!/usr/bin/env bash
# "tumbra-cli host" and two "tumbra-cli join" playing a network game over real sockets on this
# machine: every copy ends with the same outcome and the same world, also when a client dies in
# the middle. Every wait is bounded and every process started is ended.
# Usage: cli_netgame_test.sh TUMBRA_CLI agree|killed|map
set -u
cli=$1
which=$2
WAIT_LIMIT=60
FINISH_LIMIT=90
. "$(dirname "$0")/cli_net_helpers.sh"

# host_on NAME ARGS...: a host on a port the system chooses; its port in $port.
host_on() {
  local name=$1
  shift
  start "$name" host --port 0 --timeout 90 --events 1 "$@"
  wait_line "$name" '^listening [0-9]+$'
  port=$(sed -n 's/^listening \([0-9]*\)$/\1/p' "$work/$name.out")
  [ "$port" -gt 0 ] || fail "$name listens on port '$port'"
}

# The last two lines a copy printed: its outcome and its world.
end_of() { tail -n 2 "$work/$1.out"; }

# check_end NAME SEED: NAME ended with a well-formed game line of SEED and a state line.
check_end() {
  end_of "$1" | head -1 |
    grep -qE "^game 1 seed $2 (winner [1-6] .+|draw) rounds [0-9]+$" || fail "$1's game line"
  end_of "$1" | tail -1 | grep -qE '^state [0-9a-f]{16}$' || fail "$1's state line"
}

case $which in
agree)
  # A client that plays its seat as a computer, one that only watches, and a computer on the
  # host, once under plain rules and once where the host's draws decide conquests and ports:
  # all three copies end alike, by a winner or at the round limit.
  for rules in "--seed 31 --resolution 1 --max-rounds 30" \
               "--seed 32 --resolution 1 --conquer 5 --ports 3 --hq-select 2 --max-rounds 12"; do
    host_on host --players Bully,net,net $rules
    start anna join 127.0.0.1 --port "$port" --name Anna --as Moose --timeout 90
    start bert join 127.0.0.1 --port "$port" --name Bert --timeout 90
    finish anna 0
    finish bert 0
    finish host 0
    seed=${rules#--seed }
    seed=${seed%% *}
    check_end host "$seed"
    for c in anna bert; do
      [ "$(end_of "$c")" = "$(end_of host)" ] || fail "$c ended otherwise than the host ($rules)"
    done
    rounds=$(end_of host | head -1 | sed 's/.* rounds //')
    [ "$rounds" -gt 0 ] || fail "no round was played ($rules)"
  done
  ;;
killed)
  # A client dies once the game is under way: its seat plays on as a computer on the host, and
  # the host and the other client still end alike.
  host_on host --players net,Ahab,net --seed 41 --resolution 1 --max-rounds 60
  start anna join 127.0.0.1 --port "$port" --name Anna --as Paranoid --timeout 90
  start bert join 127.0.0.1 --port "$port" --name Bert --as Bully --timeout 90
  wait_line bert '^splines$'
  sleep 0.3
  kill -9 "${pid[bert]}"
  wait "${pid[bert]}" 2>/dev/null
  unset "pid[bert]"
  finish anna 0
  finish host 0
  check_end host 41
  [ "$(end_of anna)" = "$(end_of host)" ] || fail "anna ended otherwise than the host"
  ;;
map)
  # A game on a map file: both copies end alike, and another map with the same seed ends
  # otherwise, so the file's map is the one played. A file that cannot be read ends the host
  # before it listens.
  for seed in 51 52; do
    "$cli" newmap --seed "$seed" --out "$work/m$seed.map" --resolution 1 > /dev/null ||
      fail "newmap $seed"
  done
  for seed in 51 52; do
    host_on host --players net,Ahab --map "$work/m$seed.map" --seed 7 --max-rounds 20
    start anna join 127.0.0.1 --port "$port" --name Anna --as Moose --timeout 90
    finish anna 0
    finish host 0
    check_end host 7
    [ "$(end_of anna)" = "$(end_of host)" ] || fail "anna ended otherwise than the host (map $seed)"
    end_of host | tail -1 > "$work/state$seed"
  done
  cmp -s "$work/state51" "$work/state52" && fail "two maps ended in the same state"
  start none host --port 0 --players net,Ahab --map "$work/missing.map"
  finish none 1
  grep -q "could not read the map" "$work/none.err" || fail "no word of the missing map"
  grep -q listening "$work/none.out" && fail "the host listened without its map"
  ;;
*)
  fail "no case '$which'"
  ;;
esac
exit 0
