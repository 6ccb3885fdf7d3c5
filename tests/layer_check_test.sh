#!/usr/bin/env bash
# The layer check passes on the tree as it is, and catches what it is there to catch: an include
# from a higher layer, Qt in the engine, and a folder that was given no layer. Each is planted in
# a scratch copy of the sources.
set -u
source_root=$1
check="$source_root/tools/check-layers.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

bash "$check" "$source_root" || fail "the tree as it is breaks its layers"

fresh_copy() {
  rm -rf "$scratch/tree"
  mkdir -p "$scratch/tree"
  cp -r "$source_root/src" "$source_root/assets" "$scratch/tree/"
}

# expect_caught FILE TEXT WHAT: TEXT planted at the top of FILE must fail the check, naming FILE.
expect_caught() {
  fresh_copy
  local file=$1 text=$2 what=$3
  mkdir -p "$(dirname "$scratch/tree/$file")"
  { echo "$text"; cat "$scratch/tree/$file" 2>/dev/null; } > "$scratch/tree/$file.new"
  mv "$scratch/tree/$file.new" "$scratch/tree/$file"
  local out
  out=$(bash "$check" "$scratch/tree") && fail "$what was not caught"
  grep -q "^$file:" <<<"$out" || fail "$what was caught without naming $file: $out"
}

expect_caught src/rules/move.h '#include "app/game.h"' "the rules including the program"
expect_caught src/map/map.h '#include "rules/game_core.h"' "the map including the rules"
expect_caught src/base/random.h '#include "platform/platform.h"' "the base including the platform"
expect_caught src/storage/text_file.h '#include "ai/personality.h"' "storage including the computer players"
expect_caught src/fx/surface.h '#include <QImage>' "Qt in the effects"
expect_caught src/rules/move.cpp '#  include <QtCore/QString>' "Qt in the rules"
expect_caught src/platform/headless_platform.cpp '#include <QObject>' "Qt in the headless platform"
expect_caught src/rules/move.h '#include "nowhere/thing.h"' "an include from no layer"
expect_caught src/extras/thing.h '// a folder nobody placed' "a folder without a layer"

# A tree without sources is not a clean tree.
bash "$check" "$scratch/nothing" >/dev/null 2>&1 && fail "a missing tree passed"

# What is allowed stays allowed: a lower layer, and Qt where the windows are.
fresh_copy
echo '#include "base/limits.h"' >> "$scratch/tree/src/app/game.h"
echo '#include <QWidget>' >> "$scratch/tree/src/ui/map_view.h"
bash "$check" "$scratch/tree" >/dev/null || fail "an allowed include was refused"
echo "layers hold, and planted offences are caught"
