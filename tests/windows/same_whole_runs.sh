#!/usr/bin/env bash
# Runs the same redirected dialogs against the POSIX korvane and against korvane.exe under wine,
# each in a fresh directory of its own, and compares byte for byte what each wrote to standard
# output and every file each left behind; both must exit with status 0.
# Usage: same_whole_runs.sh POSIX_KORVANE WINE64 KORVANE_EXE EXAMPLES_DIR SCRATCH_DIR
set -euo pipefail
posix=$1 wine=$2 exe=$3 examples=$4 scratch=$5
rm -rf "$scratch"
mkdir -p "$scratch/p" "$scratch/w"  # names of one length: the paths formed are as long
failures=0

# The entries under a directory, with their kinds, and then every file's bytes.
tree() {
  (cd "$1" && find . -mindepth 1 -printf '%y %p\n' | LC_ALL=C sort)
}

# one_case NAME SETUP INPUT [HOW]: SETUP is shell run in each fresh directory, INPUT the bytes of
# standard input as printf's format. HOW: from a file (the default); "pipe", through a pipe;
# "rest", from a file that cat reads on from where the program left it; "closed_output" and
# "closed_input", with that stream closed; "null_input" and "null_output", on the null device.
one_case() {
  local name=$1 setup=$2 input=$3 how=${4:-file}
  local side status
  for side in p w; do
    mkdir "$scratch/$side/$name"
    (cd "$scratch/$side/$name" && eval "$setup")
    printf "$input" >"$scratch/$side/$name.in"
  done
  for side in p w; do
    local program=("$posix")
    [[ $side == w ]] && program=("$wine" "$exe")
    status=0
    if [[ $how == pipe ]]; then
      (cd "$scratch/$side/$name" && cat "../$name.in" | "${program[@]}" >"../$name.out") ||
        status=$?
    elif [[ $how == rest ]]; then
      (cd "$scratch/$side/$name" && ("${program[@]}" && cat) <"../$name.in" >"../$name.out") ||
        status=$?
    elif [[ $how == closed_output ]]; then
      (cd "$scratch/$side/$name" && "${program[@]}" <"../$name.in" >&- && : >"../$name.out") ||
        status=$?
    elif [[ $how == closed_input ]]; then
      (cd "$scratch/$side/$name" && "${program[@]}" <&- >"../$name.out") || status=$?
    elif [[ $how == null_input ]]; then
      (cd "$scratch/$side/$name" && "${program[@]}" </dev/null >"../$name.out") || status=$?
    elif [[ $how == null_output ]]; then
      (cd "$scratch/$side/$name" && "${program[@]}" <"../$name.in" >/dev/null &&
        : >"../$name.out") || status=$?
    else
      (cd "$scratch/$side/$name" && "${program[@]}" <"../$name.in" >"../$name.out") || status=$?
    fi
    if ((status != 0)); then
      echo "$name: $side exited with $status"
      failures=$((failures + 1))
    fi
  done
  if ! cmp -s "$scratch/p/$name.out" "$scratch/w/$name.out"; then
    echo "$name: standard output differs"
    diff <(od -c "$scratch/p/$name.out") <(od -c "$scratch/w/$name.out") | head -20 || true
    failures=$((failures + 1))
  fi
  if ! diff <(tree "$scratch/p/$name") <(tree "$scratch/w/$name"); then
    echo "$name: the files left behind differ"
    failures=$((failures + 1))
    return
  fi
  local entry
  while read -r kind entry; do
    [[ $kind == f ]] || continue
    if ! cmp "$scratch/p/$name/$entry" "$scratch/w/$name/$entry"; then
      echo "$name: $entry differs"
      failures=$((failures + 1))
    fi
  done < <(tree "$scratch/p/$name")
}

font="cp '$examples/korvane.pfn' ."
letters() { printf "$1%.0s" $(seq "$2"); }  # a run of one character
pixels() { awk -v n="$1" 'BEGIN { for (i = 0; i < n; i++) printf "%d", int(i * 7 / 3) % 2 }'; }

one_case conversion "$font" 'korvane.pfn\r\nkorvane.cpf\r\n'
one_case conversion_through_a_pipe "$font" 'korvane.pfn\r\nkorvane.cpf\r\n' pipe
one_case empty_input "" ''
one_case empty_answers "$font" '\r\n\r\n'
one_case empty_second_answer "$font" 'korvane.pfn\r\n\r\n'
one_case input_ends_before_the_second_answer "$font" 'korvane.pfn\r\nkorv'
one_case line_feeds_alone "$font" 'korvane.pfn\nkorvane.cpf\n'
one_case redo_from_start "$font" 'a,b\r\n"korvane.pfn"x\r\n  korvane.pfn  \r\n"new one.cpf\r\n'
one_case editing_bytes "$font" \
  'xyz\033korvane.pfn\r\nab\b\bkorvane\t\013\005korv\034\034x\035\035\035\035\022n.cpf\r\n'
one_case break_byte "$font" 'abc\003'
one_case break_at_the_second_prompt "$font" 'korvane.pfn\r\nnew\003'
one_case line_too_long "$font" "$(letters a 256)\r\n"
one_case nul_byte "$font" 'a\000b\r\nx\r\n'
one_case byte_127_and_high_bytes "$font" 'a\177\r\n\351\r\n'
one_case target_names_a_directory "$font; mkdir fonts" 'korvane.pfn\r\nfonts\r\n'
one_case source_names_a_directory "mkdir fonts" 'fonts\r\nx\r\n'
one_case missing_directory "" 'nodir\\x.pfn\r\nx\r\n'
one_case name_in_a_subdirectory "mkdir sub; $font; mv korvane.pfn sub/Korvane.Pfn" \
  'sub\\korvane.pfn\r\nSUB/out\r\n'
one_case name_in_another_case "$font; mv korvane.pfn Font.pfn" 'font.pfn\r\nfont.cpf\r\n'
one_case dot_components "$font; mkdir sub" './korvane.pfn\r\nsub/../sub/./x.cpf\r\n'
one_case long_names "$font" 'korvane.pfn\r\nverylongname\r\n'
one_case name_beginning_with_a_dot "$font" 'korvane.pfn\r\n.cpf\r\n'
one_case existing_target_is_not_shortened \
  "$font; head -c 1000 /dev/zero | tr '\\\\0' z >KORVANE.CPF" 'korvane.pfn\r\nkorvane.cpf\r\n'
one_case source_with_a_part_letter \
  "printf 'HEADER789' >part.pfn; printf '1%.0s' \$(seq 200) >>part.pfn" 'part.pfn\r\npart.cpf\r\n'
one_case source_of_300_letters \
  "printf 'HEADER789' >big.pfn; for i in \$(seq 300); do printf '01%.0s' \$(seq 64); done >>big.pfn" \
  'big.pfn\r\nbig.cpf\r\n'
one_case type_mismatch_in_a_letter \
  "printf 'HEADER789' >bad.pfn; printf '0%.0s' \$(seq 128) >>bad.pfn; printf '%%%%%.0s' \$(seq 128) >>bad.pfn" \
  'bad.pfn\r\nbad.cpf\r\n'
one_case illegal_function_call_in_a_letter \
  "printf 'HEADER789' >bad.pfn; printf '9%.0s' \$(seq 128) >>bad.pfn" 'bad.pfn\r\nbad.cpf\r\n'
one_case missing_source_is_created_empty "" 'new.pfn\r\nnew.cpf\r\n'
one_case source_converted_into_itself "$font" 'korvane.pfn\r\nkorvane.pfn\r\n'
one_case word_moves_insert_and_tab "$font" \
  'ab cd\002\002\022X\006\006\tQ\r\nkorvane.pfn\r\n'
one_case unread_input_stays_in_the_stream "$font" 'korvane.pfn\r\nout.cpf\r\nthe rest\r\n' rest
one_case closed_output "$font" 'korvane.pfn\r\nout.cpf\r\n' closed_output
one_case closed_input "$font" '' closed_input
one_case null_input "$font" '' null_input
one_case null_output "$font" 'korvane.pfn\r\nout.cpf\r\n' null_output
# Sources of every size around the letters' edges, up to more letters than are read.
for size in 0 1 8 9 10 136 137 138 265 $((9 + 255 * 128)) $((9 + 256 * 128)) $((9 + 257 * 128)); do
  one_case "source_of_${size}_bytes" "pixels $size >s.pfn" 's.pfn\r\ns.cpf\r\n'
done

# The service's devices, the host's device names as plain files, and the name rules.
for device in lpt1: LPT2:X kybd: scrn: cons: com1: PIPE:; do
  one_case "device_${device//:/_}" "$font" "korvane.pfn\r\n$device\r\n"
done
one_case host_device_names_are_files "" 'lpt1\r\ncon\r\n'
one_case host_device_names_with_an_extension "" 'nul.txt\r\naux.pfn\r\n'
one_case host_device_names_in_a_directory "mkdir sub" 'sub/prn\r\nsub\\com3.x\r\n'
for bad in 'fo+o' 'abc*.pfn' 'fontfile1.pfn' 'c:\\..' 'a;b' 'x\\...'; do
  one_case "bad_name_$(printf '%s' "$bad" | tr -c 'a-z0-9' '_')" "" "$bad\r\nx\r\n"
done
one_case above_the_root "" "$(letters '..\\\\' 40)x\r\nx\r\n"
one_case path_too_long "" "$(letters 'abcdefgh\\\\' 13)x\r\nx\r\n"
one_case drive_without_a_directory "" 'q:x\r\nx\r\n'
one_case drive_that_is_not_there "" 'q:\\x\r\nx\r\n'

if ((failures > 0)); then
  echo "$failures differences"
  exit 1
fi
echo "every whole run alike"
