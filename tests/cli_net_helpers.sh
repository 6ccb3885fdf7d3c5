# What the network tests of tumbra-cli share: a scratch folder, programs started in the
# background with what they print kept, bounded waits for a line or an end, and a cleanup that
# ends every process started. Source it after setting cli, WAIT_LIMIT and FINISH_LIMIT.
work=$(mktemp -d)
declare -A pid

cleanup() {
  for p in "${pid[@]}"; do kill -9 "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  for f in "$work"/*.out "$work"/*.err; do
    [ -f "$f" ] && { echo "--- ${f##*/}"; cat "$f"; }
  done
  exit 1
}

# start NAME ARGS...: tumbra-cli ARGS in the background; what it prints goes to NAME.out, NAME.err.
start() {
  local name=$1
  shift
  "$cli" "$@" > "$work/$name.out" 2> "$work/$name.err" &
  pid[$name]=$!
}

# wait_line NAME REGEX: until NAME has printed a line matching REGEX (at most $WAIT_LIMIT s).
wait_line() {
  local limit=$((SECONDS + WAIT_LIMIT))
  until grep -qE "$2" "$work/$1.out" 2>/dev/null; do
    [ $SECONDS -ge $limit ] && fail "$1 never printed /$2/"
    sleep 0.05
  done
}

# finish NAME CODE: NAME ends (within $FINISH_LIMIT s) with exit code CODE.
finish() {
  local p=${pid[$1]} limit=$((SECONDS + FINISH_LIMIT))
  while kill -0 "$p" 2>/dev/null; do
    [ $SECONDS -ge $limit ] && fail "$1 did not end"
    sleep 0.05
  done
  wait "$p"
  local code=$?
  unset "pid[$1]"
  [ "$code" -eq "$2" ] || fail "$1 exited $code, not $2"
}
