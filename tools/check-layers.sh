#!/usr/bin/env bash
# Holds the code to its layers. The folders, lowest first:
#   base, platform, map, rules, storage, ai, fx, assets, net, app, ui
# A file in src/ or assets/ includes only from its own folder's layer or a lower one, and only
# the Qt windows (src/ui) and the Qt platform (src/platform/qt_*) include Qt.
# Usage: check-layers.sh [ROOT], the source tree by default. Prints one line per offence and exits 1 when there is any.
set -u
root=${1:-"$(dirname "$0")/.."}
cd "$root" || exit 2
if [ ! -d src ]; then
  echo "$root: no src folder to check"
  exit 2
fi

layer() {
  case "$1" in
    src/base/*) echo 0 ;;
    src/platform/*) echo 1 ;;
    src/map/*) echo 2 ;;
    src/rules/*) echo 3 ;;
    src/storage/*) echo 4 ;;
    src/ai/*) echo 5 ;;
    src/fx/*) echo 6 ;;
    assets/*) echo 7 ;;
    src/net/*) echo 8 ;;
    src/app/*) echo 9 ;;
    src/ui/*) echo 10 ;;
    *) echo "" ;;
  esac
}

# An include names a file by its path below src/ (rules/move.h) or from the top (assets/...).
layer_of_include() {
  case "$1" in
    assets/*) layer "$1" ;;
    *) layer "src/$1" ;;
  esac
}

may_use_qt() {
  case "$1" in
    src/ui/* | src/platform/qt_*) return 0 ;;
    *) return 1 ;;
  esac
}

offences=0
while IFS= read -r file; do
  own=$(layer "$file")
  if [ -z "$own" ]; then
    echo "$file: a folder without a layer"
    offences=$((offences + 1))
    continue
  fi
  while IFS=: read -r line text; do
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
      included=${BASH_REMATCH[1]}
      theirs=$(layer_of_include "$included")
      if [ -z "$theirs" ]; then
        echo "$file:$line: includes \"$included\", which is in no layer"
        offences=$((offences + 1))
      elif [ "$theirs" -gt "$own" ]; then
        echo "$file:$line: includes \"$included\" from a higher layer"
        offences=$((offences + 1))
      fi
    elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\<\"](Q[A-Za-z]*)[/\>] ]]; then
      if ! may_use_qt "$file"; then
        echo "$file:$line: includes Qt (${BASH_REMATCH[1]}) outside the windows and the Qt platform"
        offences=$((offences + 1))
      fi
    fi
  done < <(grep -n '#[[:space:]]*include' "$file")
done < <(find src assets -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

[ "$offences" -eq 0 ] || exit 1
