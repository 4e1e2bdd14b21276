#!/usr/bin/env bash
# The includes of the sources run down the layers:
#   errors/                  the bottom
#   files/, console/         above errors/; neither includes the other
#   conversion/              above those
#   toolkit/                 above conversion/: what the tools share, which includes no tool
#                            (toolkit/fonts/ above toolkit/'s other folders, and its readers/
#                            above its layout/, above its face/)
#   main.cpp and the tools   on top: src/main.cpp and every other folder (view/, ...), none of
#                            which includes another
# Each platform's host code lies in a folder of its own below the service it serves:
# console/host/posix/, files/host/windows/, ... (the platforms are posix and windows). A host
# header is included only by code of the same platform: its host folders, and a program's main
# for that host (main.cpp for POSIX, PLATFORM_main.cpp for another). Within a top folder, the
# subfolders' includes make no loop: console/ includes console/terminal/, which includes
# nothing of console/. Only `#include "..."` naming a file of the sources is judged; a
# generated header is not in the tree, and the compiler finds it or not.
# Usage: include_layers.sh SOURCE_DIR        (the src/ folder)
set -euo pipefail
cd "$1"

folder() {  # the top folder of a source, "main" for a file directly in src/
  case $1 in
    */*) echo "${1%%/*}" ;;
    *) echo main ;;
  esac
}
layer() {
  case $1 in
    errors) echo 0 ;;
    files | console) echo 1 ;;
    conversion) echo 2 ;;
    toolkit) echo 3 ;;
    *) echo 4 ;;
  esac
}
in_host() { [[ /$1 == */host/* ]]; }
platforms=(posix windows)
platform() {  # the host a source is for: its host folder's platform, or a main's; else nothing
  local name
  name=$(basename "$1")
  if in_host "$1"; then
    local below=${1#*host/}
    if [[ $below == */* ]]; then echo "${below%%/*}"; fi
  elif [[ $name == main.cpp ]]; then
    echo posix
  elif [[ $name == *_main.cpp ]]; then
    echo "${name%_main.cpp}"
  fi
}
known_platform() { [[ " ${platforms[*]} " == *" $1 "* ]]; }
directory() { [[ $1 == */* ]] && echo "${1%/*}" || echo .; }

faults=0
fault() {
  echo "$1"
  faults=$((faults + 1))
}

# Every source below a host/ folder is in one platform's folder.
folders=$(printf 'host/%s/ ' "${platforms[@]}")
while IFS= read -r -d '' file; do
  known_platform "$(platform "$file")" ||
    fault "$file: host code in no platform's folder (${folders% })"
done < <(find . -path '*/host/*' -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%P\0' |
  sort -z)

edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
while IFS= read -r -d '' file; do
  while IFS= read -r included; do
    if [[ ! -f $included && -f $(directory "$file")/$included ]]; then
      included=$(directory "$file")/$included
    fi
    [[ -f $included ]] || continue
    from=$(folder "$file") to=$(folder "$included")
    if [[ $from != "$to" ]] && (($(layer "$to") >= $(layer "$from"))); then
      fault "$file: includes \"$included\": $to is not below $from"
    fi
    if in_host "$included"; then
      host=$(platform "$included") includer=$(platform "$file")
      if ! known_platform "$host"; then
        fault "$file: includes \"$included\": a host header in no platform's folder"
      elif [[ -z $includer ]]; then
        fault "$file: includes \"$included\": a host header outside host/ and a main"
      elif [[ $includer != "$host" ]]; then
        fault "$file: includes \"$included\": a $host host header in $includer code"
      fi
    fi
    if [[ $from == "$to" && $(directory "$file") != "$(directory "$included")" ]]; then
      echo "$(directory "$file") $(directory "$included") $file $included" >>"$edges"
    fi
  done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/p' "$file")
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%P\0' | sort -z)

# Within a top folder, its subfolders' includes make no loop (between top folders the layers
# allow none); tsort names the folders of each loop it finds.
if ! loop=$(cut -d' ' -f1,2 "$edges" | tsort 2>&1 >/dev/null); then
  folders=$(sed -n 's/^tsort: \([^-].*\)$/\1/p' <<<"$loop" | grep -v 'input contains a loop' |
    sort -u)
  fault "folders that include each other: $(paste -sd" " <<<"$folders")"
  while read -r from to file included; do
    grep -qxF "$from" <<<"$folders" && grep -qxF "$to" <<<"$folders" &&
      echo "  $file: includes \"$included\""
  done <"$edges"
fi

((faults == 0)) || { echo "$faults fault(s) in the includes"; exit 1; }
echo "every include runs down the layers"
