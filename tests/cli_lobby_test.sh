#!/usr/bin/env bash
# "tumbra-cli host" and "tumbra-cli join" against each other over real sockets on this machine:
# filling a lobby, a client that dies in it, seats that cannot be had, the ways a run ends early,
# and the options refused. Every wait is bounded and every process started is ended.
# Usage: cli_lobby_test.sh TUMBRA_CLI fill|race|left|refused|ends|bad-options
set -u
cli=$1
which=$2
WAIT_LIMIT=30
FINISH_LIMIT=30
. "$(dirname "$0")/cli_net_helpers.sh"

# stop NAME: kills NAME at once, as a crash or a pulled plug would.
stop() {
  kill -9 "${pid[$1]}"
  wait "${pid[$1]}" 2>/dev/null
  unset "pid[$1]"
}

# lobby_out NAME: what NAME printed up to its game's end lines (which cli_netgame_test checks).
lobby_out() { grep -vE '^(game|state) ' "$work/$1.out"; }

# expect_out NAME TEXT: NAME printed exactly TEXT before its game's end lines.
expect_out() {
  [ "$(lobby_out "$1")" = "$2" ] || fail "$1 printed something else than: $2"
}

# host_on NAME ARGS...: a host on a port the system chooses, of a short game once its lobby is
# full; its port in $port.
host_on() {
  local name=$1
  shift
  start "$name" host --port 0 --timeout 60 --resolution 1 --max-rounds 1 "$@"
  wait_line "$name" '^listening [0-9]+$'
  port=$(sed -n 's/^listening \([0-9]*\)$/\1/p' "$work/$name.out")
  [ "$port" -gt 0 ] || fail "$name listens on port '$port'"
}

seat_of() { sed -n 's/^seat \([0-9]*\)$/\1/p' "$work/$1.out"; }

case $which in
fill)
  # Two clients at once, one of them by the machine's name, race for the first open seat; the
  # host sees both take a seat, closes the lobby, and everybody ends well.
  host_on host --players Bully,net,net
  start anna join 127.0.0.1 --port "$port" --name Anna --timeout 60
  start bert join localhost --port "$port" --name "Bert B" --timeout 60
  finish anna 0
  finish bert 0
  finish host 0
  a=$(seat_of anna)
  b=$(seat_of bert)
  [ "$(printf '%s\n' "$a" "$b" | sort | tr '\n' ' ')" = "2 3 " ] || fail "seats '$a' and '$b'"
  expect_out anna "seat $a
splines"
  expect_out bert "seat $b
splines"
  [ "$(head -1 "$work/host.out")" = "listening $port" ] || fail "the host's first line"
  [ "$(lobby_out host | tail -1)" = "lobby full" ] || fail "the host's last lobby line"
  joins=$(printf 'joined %s\n' "$a Anna" "$b Bert B" | sort)
  [ "$(lobby_out host | sed '1d;$d' | sort)" = "$joins" ] || fail "the host's joined lines"
  ;;
race)
  # Six clients at once for six network seats: those refused a seat taken a moment before ask
  # for the next open one, and each ends up with a seat of its own.
  host_on host --players net,net,net,net,net,net
  for n in A B C D E F; do
    start "$n" join 127.0.0.1 --port "$port" --name "Racer$n" --timeout 60
  done
  for n in A B C D E F; do finish "$n" 0; done
  finish host 0
  [ "$(for n in A B C D E F; do seat_of "$n"; done | sort | tr '\n' ' ')" = "1 2 3 4 5 6 " ] ||
    fail "the seats are not one each"
  for n in A B C D E F; do
    s=$(seat_of "$n")
    expect_out "$n" "seat $s
splines"
    grep -qx "joined $s Racer$n" "$work/host.out" || fail "the host did not see Racer$n in seat $s"
  done
  [ "$(lobby_out host | tail -1)" = "lobby full" ] || fail "the host's last lobby line"
  ;;
left)
  # A client killed in the lobby frees its seat, which the next client takes.
  host_on host --players net,Clyde,net
  start anna join 127.0.0.1 --port "$port" --name Anna --slot 3 --timeout 60
  wait_line anna '^seat 3$'
  wait_line host '^joined 3 Anna$'
  stop anna
  wait_line host '^left 3$'
  start carl join 127.0.0.1 --port "$port" --name Carl --timeout 60
  wait_line carl '^seat [0-9]+$'
  start dora join 127.0.0.1 --port "$port" --name Dora --timeout 60
  finish carl 0
  finish dora 0
  finish host 0
  expect_out carl "seat 1
splines"
  expect_out dora "seat 3
splines"
  expect_out host "listening $port
joined 3 Anna
left 3
joined 1 Carl
joined 3 Dora
lobby full"
  ;;
refused)
  # A seat that is taken or is no network seat is refused with --slot; a port in use is refused;
  # and a client that leaves without a seat changes no seat.
  host_on host --players net,net,Clyde
  start anna join 127.0.0.1 --port "$port" --name Anna --slot 1 --timeout 60
  wait_line anna '^seat 1$'
  for slot in 1 3 4; do
    start late join 127.0.0.1 --port "$port" --name Late --slot "$slot" --timeout 60
    finish late 5
    expect_out late ""
  done
  start twin host --port "$port" --players Bully,net --timeout 60
  finish twin 3
  expect_out twin ""
  grep -q "port $port" "$work/twin.err" || fail "the second host does not name the port"
  start bert join 127.0.0.1 --port "$port" --name Bert --timeout 60
  finish anna 0
  finish bert 0
  finish host 0
  expect_out bert "seat 2
splines"
  expect_out host "listening $port
joined 1 Anna
joined 2 Bert
lobby full"
  ;;
ends)
  # Nobody comes: the host gives up when its time is out.
  start lonely host --port 0 --players Bully,net --timeout 1 --resolution 1
  finish lonely 4
  port=$(sed -n 's/^listening \([0-9]*\)$/\1/p' "$work/lonely.out")
  expect_out lonely "listening $port"
  # Nothing listens there any more.
  start nobody join 127.0.0.1 --port "$port" --name Nobody --timeout 60
  finish nobody 3
  expect_out nobody ""
  grep -q "Unable to connect" "$work/nobody.err" || fail "no word of the failed connection"
  # A host that does not answer: the client gives up when its time is out.
  host_on frozen --players Bully,net
  kill -STOP "${pid[frozen]}"
  start patient join 127.0.0.1 --port "$port" --name Patient --timeout 1
  finish patient 4
  expect_out patient ""
  stop frozen
  # The host goes away under a seated client.
  host_on host --players net,net
  start anna join 127.0.0.1 --port "$port" --name Anna --timeout 60
  wait_line anna '^seat [0-9]+$'
  stop host
  finish anna 3
  grep -q "The server has left the network." "$work/anna.err" || fail "no word of the host leaving"
  ;;
bad-options)
  # Each refused with exit 2 and nothing on stdout.
  while IFS= read -r line; do
    eval "args=($line)"
    "$cli" "${args[@]}" > "$work/bad.out" 2> /dev/null
    code=$?
    [ "$code" -eq 2 ] || fail "exit $code, not 2, for: $line"
    [ -s "$work/bad.out" ] && fail "output for: $line"
  done <<'CASES'
host
host --players net
host --players Bully,Clyde
host --players Bully,net,Napoleon
host --players Bully,,net
host --players net,net,net,net,net,net,net
host --players Bully,net --port 65536
host --players Bully,net --port -1
host --players Bully,net --timeout 0
host --players Bully,net --colour 3
host --players Bully,net --players net,net
host --players Bully,net --games 2
host --players Bully,net --map a.map --resolution 2
host --players Bully,net --map ""
host --players Bully,net --seed x
host --players Bully,net --max-rounds 0
host --players Bully,net --bonus 6
join
join --name Anna
join 127.0.0.1
join 127.0.0.1 --name ''
join 127.0.0.1 --name 'A,B'
join 127.0.0.1 --name 'Ann$'
join 127.0.0.1 --name 'Ann%'
join 127.0.0.1 --name 'An"n'
join 127.0.0.1 --name $'An\tn'
join 127.0.0.1 --name Elevenchars
join 127.0.0.1 --name Anna --slot 0
join 127.0.0.1 --name Anna --slot 7
join 127.0.0.1 --name Anna --port 0
join 127.0.0.1 --name Anna --port 65536
join 127.0.0.1 --name Anna --timeout 0
join 127.0.0.1 --name Anna extra
join 127.0.0.1 --name Anna --as Napoleon
join 127.0.0.1 --name Anna --as
CASES
  ;;
*)
  fail "no case '$which'"
  ;;
esac
exit 0
