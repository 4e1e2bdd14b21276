/*
 * Compares two fonts and writes the differences as it finds them. When one is a PFN and the other
 * a CPF, the PFN is first replaced by the CPF that korvane writes from it, and from then on `a`
 * and `b` name the fonts really compared. Header and counts come first, then the letters both
 * hold, a block at a time, and then what only one side has. Each stage leaves its finding in a
 * count or flag, from which the closing line and the result are made.
 */
#include "view/font_comparison.h"

#include <algorithm>
#include <cstdio>

#include "toolkit/font_kind.h"
#include "toolkit/printable_text.h"

namespace korvane::view {

using toolkit::printableText;

namespace {

// The letters compared at a time: a bound on the memory of two 16 MiB files.
constexpr std::size_t lettersAtATime = 4096;

// Each byte brings its own leading blank, which is why the callers put none after their colon.
// Three characters and the closing null fill `hex`.
std::string headerText(const std::string& header) {
  std::string text;
  for (char byte : header) {
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02X", static_cast<unsigned char>(byte));
    text += hex;
  }
  return std::string(withoutTrailingBlanks(text + "  " + printableText(header, ".")));
}

// The place where a refused letter stops is not compared: equal rows and the same refusal are
// enough.
bool sameLetter(const ViewLetter& a, const ViewLetter& b) {
  return a.rows == b.rows && a.refusal == b.refusal;
}

// A run of letters only one side holds: "letters 03 (3) to 0F (15): only in B".
std::string onlyIn(std::size_t first, std::size_t end, std::string_view side) {
  // `end` is one past the last letter, so equal bounds mean that there is nothing to tell.
  if (first >= end) return {};
  const std::string letters =
      end - first == 1 ? letterTitle(first)
                       : "letters " + letterLabel(first) + " (" + std::to_string(first) + ") to " +
                             letterLabel(end - 1) + " (" + std::to_string(end - 1) + ")";
  return "\n" + letters + ": only in " + std::string(side) + "\n";
}

std::string sideBySide(const ViewFont& font, std::size_t index, const ViewLetter& a,
                       const ViewLetter& b, const DrawStyle& style) {
  std::string text = "\n" + letterHeading(font, index, style) + "  A | B\n";
  for (std::size_t line = 0; line < linesPerCell(style); ++line) {
    const std::string left = cellLine(a, line, style);
    const std::string right = cellLine(b, line, style);
    // The mark compares the drawn lines, so in half blocks one "<" can stand for a difference in
    // either of two pixel rows.
    std::string row = left + " | " + right + (left != right ? "  <" : "");
    text += std::string(style.shaded ? row : withoutTrailingBlanks(row)) + "\n";
  }
  return text;
}

}  // namespace

int compareFonts(const ComparedFonts& fonts, const DrawStyle& style, const TextSink& out) {
  const bool mixed = fonts.a.kind != fonts.b.kind;
  // A PFN against a CPF: the PFN stands for the CPF that korvane writes from it.
  const ViewFont writtenA =
      mixed && fonts.a.kind == FontKind::pfn ? fonts.a.cpfKorvaneWrites() : ViewFont{};
  const ViewFont writtenB =
      mixed && fonts.b.kind == FontKind::pfn ? fonts.b.cpfKorvaneWrites() : ViewFont{};
  const bool aWritten = mixed && fonts.a.kind == FontKind::pfn;
  // At most one side is replaced, since two fonts of a kind are compared as read. The references
  // may point at the local fonts above, which live until the function returns.
  const ViewFont& a = aWritten ? writtenA : fonts.a;
  const ViewFont& b = mixed && !aWritten ? writtenB : fonts.b;

  const auto describe = [&](std::string_view side, std::string_view name, const ViewFont& font,
                            const ViewFont& as) {
    std::string line = std::string(side) + ": " + printableText(name) + ": " + font.described() +
                       ", " + counted(font.letterCount, "letter", "letters");
    if (mixed && font.kind == FontKind::pfn) {
      // firstRefused() equal to the letter count means that no letter is refused.
      line += ", from which korvane writes " + std::to_string(as.letterCount) +
              (font.firstRefused() < font.letterCount
                   ? " (it refuses " + letterTitle(font.firstRefused()) + ")"
                   : " (an empty one last)");
    }
    return line + "\n";
  };
  out(describe("A", fonts.aName, fonts.a, a) + describe("B", fonts.bName, fonts.b, b));

  const bool headerSame = a.header == b.header;
  out(headerSame ? "header: the same:" + headerText(a.header) + "\n"
                 : "header differs:\n  A:" + headerText(a.header) +
                       "\n  B:" + headerText(b.header) + "\n");
  if (a.letterCount != b.letterCount) {
    out("letter counts differ: A " + std::to_string(a.letterCount) + ", B " +
        std::to_string(b.letterCount) + "\n");
  }

  std::size_t differing = 0;
  const std::size_t common = std::min(a.letterCount, b.letterCount);
  for (std::size_t first = 0; first < common; first += lettersAtATime) {
    // The block is cut to the letters both fonts hold: with 5000 in common, 4096 are compared
    // first and then 904.
    const std::vector<ViewLetter> left = a.letters(first, std::min(lettersAtATime, common - first));
    const std::vector<ViewLetter> right = b.letters(first, left.size());
    std::string text;
    for (std::size_t i = 0; i < left.size(); ++i) {
      if (sameLetter(left[i], right[i])) continue;
      ++differing;
      text += sideBySide(a, first + i, left[i], right[i], style);
    }
    if (!text.empty()) out(text);
  }

  // What follows the letters korvane writes is an old target's, which it writes over in place.
  std::size_t tail = 0;
  std::string_view tailSide;
  if (mixed) {
    const std::size_t extent = headerLength + cpfLetterLength * (aWritten ? a : b).letterCount;
    const std::size_t targetSize = aWritten ? fonts.bSize : fonts.aSize;
    tailSide = aWritten ? "B" : "A";
    // Counted in bytes of the file: a target of 4200 bytes where korvane writes 4100 has a tail of
    // 100. The test keeps a shorter target from wrapping the unsigned subtraction.
    tail = targetSize > extent ? targetSize - extent : 0;
  }
  // A tail is reported in bytes, so the target's letters within it are not listed or counted
  // again. If A is written with 257 letters and B holds 300, bEnd stays at 257 and the other 43
  // show up only as the tail.
  const std::size_t aEnd = aWritten || !tail ? a.letterCount : common;
  const std::size_t bEnd = !aWritten || !tail ? b.letterCount : common;
  std::string ends = onlyIn(common, aEnd, "A") + onlyIn(common, bEnd, "B");
  differing += aEnd - common + (bEnd - common);
  if (tail > 0) {
    ends += "\n" + std::string(tailSide) + " holds " + counted(tail, "byte", "bytes") +
            " after the last letter korvane writes: an old, longer target that korvane did "
            "not truncate\n";
  }
  bool leftOverDiffers = false;
  // With a tail, the bytes after the last whole letter are already part of it, so they are told
  // separately only without one.
  if (tail == 0 && (a.leftOver > 0 || b.leftOver > 0)) {
    leftOverDiffers = true;
    for (const auto& [side, font] : {std::pair{"A", &a}, std::pair{"B", &b}}) {
      if (font->leftOver == 0) continue;
      // The broken letter comes right after the whole ones, so its index equals their count.
      ends += "\n" + std::string(side) + " ends " + counted(font->leftOver, "byte", "bytes") +
              " into " + letterTitle(font->letterCount) + "\n";
    }
  }
  out(ends);

  // Unequal letter counts need no test here: the surplus is either in `differing` or in the tail.
  const bool same = differing == 0 && headerSame && tail == 0 && !leftOverDiffers;
  std::string closing =
      differing == 0 ? "same letters" : counted(differing, "letter differs", "letters differ");
  // These additions only qualify "same letters", and more than one can apply. Once a letter
  // differs, the closing line gives the number alone.
  if (differing == 0 && !headerSame) closing += ", but the header differs";
  if (differing == 0 && tail > 0) {
    closing += ", but " + std::string(tailSide) + " holds " + counted(tail, "byte", "bytes") +
               " after them";
  }
  if (differing == 0 && leftOverDiffers) closing += ", but bytes follow the last whole letter";
  out("\n" + closing + "\n");
  return same ? 0 : 1;
}

}  // namespace korvane::view
