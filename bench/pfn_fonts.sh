#!/usr/bin/env bash
# Whole-process benchmark of korvane-pfn over every bitmap font of Debian's packages that fits a
# letter of 8 x 16 (the X11 PCF fonts of xfonts-base, xfonts-terminus and xfonts-unifont, the
# OpenType bitmap fonts of fonts-terminus-otb, the console fonts of console-setup-linux and
# GNU Unifont's hex font), each made into a CP437 PFN: the median wall time per font of each
# kind. Then side by side with bdf2psf on the same BDF and the same 256 characters: every fitting
# PCF written as BDF by pcf2bdf, taken by korvane-pfn into a PFN and by bdf2psf into a PSF of 256
# glyphs, run for run, with the median of each and of their ratio.
#
# Usage: bench/pfn_fonts.sh [KORVANE_PFN] [RUNS]
#   KORVANE_PFN  the program to measure (default build/bench/korvane-pfn, built by
#                `cmake --workflow --preset bench`)
#   RUNS         runs of each font (default 3)
# Target: korvane-pfn at most half of bdf2psf's time.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/timing.sh
pfn=$(realpath "${1:-build/bench/korvane-pfn}")
runs=${2:-3}
command -v pcf2bdf >/dev/null && command -v bdf2psf >/dev/null ||
  { echo "pcf2bdf and bdf2psf are needed (apt-get install pcf2bdf bdf2psf)"; exit 1; }
enterScratch

fonts=(/usr/share/fonts/X11/misc/*.pcf.gz /usr/share/fonts/opentype/terminus/*.otb
       /usr/share/consolefonts/*.psf* /usr/share/unifont/unifont.hex)
declare -A times=()
fitting=()
for font in "${fonts[@]}"; do
  [[ -f $font ]] || continue
  rm -f out.pfn
  "$pfn" "$font" out.pfn 2>/dev/null || true
  [[ -f out.pfn ]] || continue
  fitting+=("$font")
  case $font in
    *.pcf.gz) kind=PCF ;; *.otb) kind=OTB ;; *.hex) kind=hex ;; *) kind=PSF ;;
  esac
  for ((run = 0; run < runs; ++run)); do
    timeOnce "$pfn" "$font" out.pfn 2>/dev/null || true
    times[$kind]+="$took "
  done
done
echo "${#fitting[@]} fitting fonts, each made into a CP437 PFN, $runs runs each:"
for kind in PCF OTB PSF hex; do
  [[ -n ${times[$kind]:-} ]] || continue
  # shellcheck disable=SC2086
  printf '  %-4s median %6s ms a font\n' "$kind" "$(milliseconds "$(median ${times[$kind]})")"
done

# CP437's 256 characters as bdf2psf's character set: the PC's graphics at 0x01 to 0x1F and 0x7F.
python3 -c '
graphics = [0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
            0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6,
            0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2,
            0x25BC]
for byte in range(256):
    if 1 <= byte <= 0x1F: code = graphics[byte - 1]
    elif byte == 0x7F: code = 0x2302
    else: code = ord(bytes([byte]).decode("cp437"))
    print("U+%04X" % code)' >cp437.set

ours=() theirs=() ratios=()
compared=0
for font in "${fitting[@]}"; do
  [[ $font == *.pcf.gz ]] || continue
  gzip -dc "$font" >font.pcf
  pcf2bdf -o font.bdf font.pcf 2>/dev/null || continue
  # Only the fonts both take, 8 pixels wide or less, as bdf2psf wants them.
  bdf2psf font.bdf /usr/share/bdf2psf/standard.equivalents :cp437.set 256 out.psf \
    >/dev/null 2>&1 || continue
  compared=$((compared + 1))
  for ((run = 0; run < runs; ++run)); do
    timeOnce "$pfn" font.bdf out.pfn 2>/dev/null || true
    mine=$took
    timeOnce bdf2psf font.bdf /usr/share/bdf2psf/standard.equivalents :cp437.set 256 out.psf \
      >/dev/null 2>&1
    ours+=("$mine") theirs+=("$took")
    ratios+=("$(awk -v a="$mine" -v b="$took" 'BEGIN { printf "%.4f", a / b }')")
  done
done
echo "the same BDF and CP437's characters, $compared fonts, $runs runs each:"
printf '  korvane-pfn  median %6s ms a font\n' "$(milliseconds "$(median "${ours[@]}")")"
printf '  bdf2psf      median %6s ms a font\n' "$(milliseconds "$(median "${theirs[@]}")")"
printf '  ratio        median %6s\n' "$(median "${ratios[@]}")"
# And Terminus 16 alone, as the README quotes it.
gzip -dc /usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz >font.pcf
pcf2bdf -o font.bdf font.pcf
ours=() theirs=()
for ((run = 0; run < 20; ++run)); do
  timeOnce "$pfn" font.bdf out.pfn 2>/dev/null
  ours+=("$took")
  timeOnce bdf2psf font.bdf /usr/share/bdf2psf/standard.equivalents :cp437.set 256 out.psf \
    >/dev/null 2>&1
  theirs+=("$took")
done
printf 'Terminus 16 (ter-u16n): korvane-pfn %s ms, bdf2psf %s ms (medians of 20)\n' \
  "$(milliseconds "$(median "${ours[@]}")")" "$(milliseconds "$(median "${theirs[@]}")")"
