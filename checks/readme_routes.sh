#!/usr/bin/env bash
# Each way of building korvane that the README's "Installing" section shows, pasted as it stands
# there, on a bare Debian system that holds nothing but what the route's own apt-get line
# installs: a copy of BASE (a root file system made by `debootstrap --variant=minbase bookworm`)
# for each route, with a clone of the checkout's last commit in /root/korvane, entered by chroot.
# Run as root; it downloads every route's packages. The routes:
#   start    the start command, which must convert the example
#   test     the start command and the test command
#   package  the package made and checked, installed, run, and removed again
#   prefix   the build installed under /usr/local, run, and taken away again
#   windows  the Windows build, its tests under wine, and its zip
# Usage: readme_routes.sh BASE SOURCE_DIR [ROUTE...] (every route without one)
set -euo pipefail
base=$(realpath "$1")
source_dir=$(realpath "$2")
shift 2
routes=("$@")
((${#routes[@]})) || routes=(start test package prefix windows)

# The section's indented commands, in order.
mapfile -t lines < <(awk '/^## Installing$/ { on = 1; next } on && /^## / { exit }
  on && /^    / { sub(/^    /, ""); print }' "$source_dir/README.md")
apt_lines=()
for line in "${lines[@]}"; do [[ $line != apt-get\ update* ]] || apt_lines+=("$line"); done
((${#apt_lines[@]} == 4)) || { echo "not the four apt-get lines in the README" >&2; exit 1; }
after() {  # the command after the line $1
  local i
  for i in "${!lines[@]}"; do
    [[ ${lines[i]} != "$1" ]] || { echo "${lines[i + 1]}"; return; }
  done
  echo "no command after '$1' in the README" >&2
  exit 1
}
start=${lines[1]}
test=${lines[2]}
make_package=$(after "${apt_lines[1]}")
install_package=$(after "$make_package")
install_prefix=$(after "${apt_lines[2]}")
remove_prefix=$(after "$install_prefix")
[[ $start == *build/release/korvane* && $test == *--preset\ ci* && $make_package == *package* &&
   $install_package == *.deb && $remove_prefix == xargs* ]] ||
  { echo "the README's commands are not where they were" >&2; exit 1; }
remove_package=$(grep -o '`apt-get remove[^`]*`' "$source_dir/README.md" | tr -d '`')
windows=$(grep -o '`cmake --workflow --preset windows`' "$source_dir/README.md" | head -n 1 | tr -d '`')
answers="printf 'korvane.pfn\\r\\nkorvane.cpf\\r\\n'"
converts='cmp examples/KORVANE.CPF examples/korvane-expected.cpf'

run_route() {
  local route=$1 root=$2 script
  case $route in
    start) script="${apt_lines[0]}
      $answers | { $start; }
      $converts" ;;
    test) script="${apt_lines[0]}
      $answers | { $start; }
      $test
      $converts" ;;
    package) script="${apt_lines[1]}
      $make_package
      $install_package
      cd /tmp && cp /usr/share/doc/korvane/examples/korvane.pfn .
      $answers | korvane && cmp KORVANE.CPF /usr/share/doc/korvane/examples/korvane-expected.cpf
      korvane-view KORVANE.CPF > /dev/null && korvane-pfn --sheet KORVANE.CPF > /dev/null
      $remove_package
      ! command -v korvane" ;;
    prefix) script="${apt_lines[2]}
      $install_prefix
      cd /tmp && cp /usr/local/share/doc/korvane/examples/korvane.pfn .
      $answers | /usr/local/bin/korvane && cmp KORVANE.CPF /usr/local/share/doc/korvane/examples/korvane-expected.cpf
      cd /root/korvane && $remove_prefix
      [[ -z \$(find /usr/local -type f) && ! -e /usr/local/share/doc/korvane ]]" ;;
    windows) script="${apt_lines[3]}
      $windows
      ls build/windows/korvane-1.0-windows-x64.zip" ;;
    *) echo "no route $route" >&2; return 1 ;;
  esac
  echo "== $route: $script" | head -n 1
  chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb \
    DEBIAN_FRONTEND=noninteractive bash -euo pipefail -c "cd /root/korvane
      $script"
}

failed=()
for route in "${routes[@]}"; do
  root=$(mktemp -d "/tmp/korvane-route-$route-XXXXXX")
  cp -a "$base/." "$root/"
  git clone --quiet --no-hardlinks "$source_dir" "$root/root/korvane"
  mounts=()
  for place in proc sys dev dev/pts; do
    mount --bind "/$place" "$root/$place"
    mounts=("$root/$place" "${mounts[@]}")
  done
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  status=0
  run_route "$route" "$root" > "$root.log" 2>&1 || status=$?
  for place in "${mounts[@]}"; do umount --lazy "$place"; done
  if ((status == 0)); then
    echo "$route: passes as pasted (log: $root.log)"
    rm -rf "$root"
  else
    echo "$route: FAILED with status $status (log: $root.log, system left in $root)" >&2
    tail -n 30 "$root.log" >&2
    failed+=("$route")
  fi
done
((${#failed[@]} == 0)) || { echo "routes that fail: ${failed[*]}" >&2; exit 1; }
