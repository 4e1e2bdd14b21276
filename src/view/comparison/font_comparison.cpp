#include "view/comparison/font_comparison.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "conversion/source_font.h"
#include "toolkit/failures/printable_text.h"
#include "toolkit/korvane_fonts/font_kind.h"
#include "toolkit/korvane_fonts/message_words.h"

namespace korvane::view {

using toolkit::printableText;

namespace {

// The letters compared at a time: a bound on the memory of two 16 MiB files.
constexpr std::size_t lettersAtATime = 4096;

// Built by appending: g++ 12 warns of an overlap that is none in "literal" + a string made at -O3.
std::string headerText(const std::string& header) {
  std::string text;
  if (!header.empty()) {
    text += ' ';
    text += toolkit::headerHex(header);
  }
  text += "  ";
  text += printableText(header, ".");
  return std::string(withoutTrailingBlanks(text));
}

// The bytes after a font's last whole letter as the header is shown, or " none".
std::string tailText(const ViewFont& font) {
  return font.leftOverBytes == 0 ? " none" : headerText(font.leftOverText());
}

bool sameLetter(const ViewLetter& a, const ViewLetter& b) {
  return a.rows == b.rows && a.refusal == b.refusal;
}

// A run of letters only one side holds: "letters 03 (3) to 0F (15): only in B".
std::string onlyIn(std::size_t first, std::size_t end, std::string_view side) {
  if (first >= end) return {};
  const std::string letters =
      end - first == 1 ? letterTitle(first)
                       : "letters " + letterLabel(first) + " (" + std::to_string(first) + ") to " +
                             letterLabel(end - 1) + " (" + std::to_string(end - 1) + ")";
  return "\n" + letters + ": only in " + std::string(side) + "\n";
}

std::string sideBySide(const ViewFont& font, std::size_t index, const ViewLetter& a,
                       const ViewLetter& b, const DrawStyle& style) {
  std::string text = "\n";
  text += letterHeading(font, index, style);
  text += "  A | B\n";
  for (std::size_t line = 0; line < linesPerCell(style); ++line) {
    const std::string left = cellLine(a, line, style);
    const std::string right = cellLine(b, line, style);
    std::string row = left + " | " + right + (left != right ? "  <" : "");
    text += std::string(style.shaded ? row : withoutTrailingBlanks(row)) + "\n";
  }
  return text;
}

// A side of the comparison: the font read from its file, and what it stands for: a PFN
// compared with a CPF stands for the CPF that korvane writes from it.
struct Side {
  std::string_view label;  // "A" or "B"
  std::string_view name;
  std::size_t size = 0;
  const ViewFont& read;
  std::optional<ViewFont> written;  // the CPF korvane writes, for a PFN against a CPF

  const ViewFont& compared() const { return written ? *written : read; }
};

Side sideOf(std::string_view label, std::string_view name, std::size_t size, const ViewFont& font,
            const ViewFont& other) {
  Side side{label, name, size, font, std::nullopt};
  if (font.kind == FontKind::pfn && other.kind == FontKind::cpf) {
    side.written = font.cpfKorvaneWrites();
  }
  return side;
}

// "A: font.pfn: PFN, 7 letters, from which korvane writes 8 (an empty one last)".
std::string sideLine(const Side& side) {
  const ViewFont& font = side.read;
  std::string line = std::string(side.label) + ": " + printableText(side.name) + ": " +
                     font.described() + ", " + counted(font.letterCount, "letter", "letters");
  if (side.written) {
    line += ", from which korvane writes " + std::to_string(side.written->letterCount) +
            (font.firstRefused() < font.letterCount
                 ? " (it refuses " + letterTitle(font.firstRefused()) + ")"
                 : " (an empty one last)");
  }
  return line + "\n";
}

std::string headerLines(const ViewFont& a, const ViewFont& b) {
  return a.header == b.header ? "header: the same:" + headerText(a.header) + "\n"
                              : "header differs:\n  A:" + headerText(a.header) +
                                    "\n  B:" + headerText(b.header) + "\n";
}

// Shows each letter that both hold and that differs, side by side; the count of them.
std::size_t compareCommonLetters(const ViewFont& a, const ViewFont& b, const DrawStyle& style,
                                 const TextSink& out) {
  std::size_t differing = 0;
  const std::size_t common = std::min(a.letterCount, b.letterCount);
  for (std::size_t first = 0; first < common; first += lettersAtATime) {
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
  return differing;
}

// What follows the letters both hold: the letters only one side holds, the bytes after the
// letters korvane writes in the CPF a PFN is compared with, the bytes after a CPF's last whole
// letter.
struct Ends {
  std::string lines;
  std::size_t onlyOneHolds = 0;    // letters
  std::size_t oldTargetBytes = 0;  // after the letters korvane writes
  std::string_view oldTargetSide;
  bool leftOverDiffers = false;
  std::vector<std::string> notHeld;  // what of a PFN's font the CPF does not hold, in short
};

// What of the font of a PFN the CPF korvane writes from it lacks: the letters from the first it
// refuses, the letters past the last it reads. Either way the CPF does not hold the font.
// Each as its line and, in short, for the closing line.
void addNotHeld(const Side& side, Ends& ends) {
  if (!side.written) return;
  const ViewFont& font = side.read;
  const std::string label(side.label);
  if (const std::size_t refused = font.firstRefused(); refused < font.letterCount) {
    const std::string lack = "korvane refuses " + letterTitle(refused) + " of " + label;
    ends.lines += "\n" + lack + ": the CPF holds only the letters before it\n";
    ends.notHeld.push_back(lack);
  }
  if (font.unreadLetters > 0) {
    const std::string lack = label + " holds " + counted(font.unreadLetters, "letter", "letters") +
                             " after the " + std::to_string(mostLetters) + "th";
    ends.lines += "\n" + lack + ": korvane reads no more, and no CPF holds them\n";
    ends.notHeld.push_back(lack);
  }
}

Ends endsOf(const Side& sideA, const Side& sideB) {
  const ViewFont& a = sideA.compared();
  const ViewFont& b = sideB.compared();
  const std::size_t common = std::min(a.letterCount, b.letterCount);
  Ends ends;
  // What follows the letters korvane writes is an old target's, which it writes over in place.
  if (sideA.written || sideB.written) {
    const Side& written = sideA.written ? sideA : sideB;
    const Side& target = sideA.written ? sideB : sideA;
    const std::size_t extent = layout::cpfLetterOffset(written.compared().letterCount);
    ends.oldTargetSide = target.label;
    ends.oldTargetBytes = target.size > extent ? target.size - extent : 0;
  }
  // Letters of an old target past those korvane writes are part of what it did not truncate.
  const bool aTarget = ends.oldTargetBytes > 0 && !sideA.written;
  const bool bTarget = ends.oldTargetBytes > 0 && !sideB.written;
  const std::size_t aEnd = aTarget ? common : a.letterCount;
  const std::size_t bEnd = bTarget ? common : b.letterCount;
  ends.lines = onlyIn(common, aEnd, "A") + onlyIn(common, bEnd, "B");
  ends.onlyOneHolds = aEnd - common + (bEnd - common);
  addNotHeld(sideA, ends);
  addNotHeld(sideB, ends);
  if (ends.oldTargetBytes > 0) {
    ends.lines += '\n';
    ends.lines += ends.oldTargetSide;
    ends.lines += " holds " + counted(ends.oldTargetBytes, "byte", "bytes") +
                  " after the last letter korvane writes: an old, longer target that korvane "
                  "did not truncate\n";
  } else if (a.leftOverText() != b.leftOverText()) {
    ends.leftOverDiffers = true;
    ends.lines += "\n";
    for (const Side* side : {&sideA, &sideB}) {
      const ViewFont& font = side->compared();
      if (font.leftOverBytes == 0) continue;
      ends.lines += std::string(side->label) + " ends " +
                    counted(font.leftOverBytes, "byte", "bytes") + " into " +
                    letterTitle(font.letterCount) + "\n";
    }
    ends.lines += "the bytes after the last whole letter differ:\n  A:" + tailText(a) +
                  "\n  B:" + tailText(b) + "\n";
  }
  return ends;
}

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& parts) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
    text += parts[i];
  }
  return text;
}

// One sentence naming every difference found: "same letters" when the letters are, "same
// letters, but ..." when something else differs, else the count of letters that differ and the
// rest.
std::string closingLine(std::size_t differing, bool headerSame, const Ends& ends) {
  std::vector<std::string> differences;
  if (differing > 0) differences.push_back(counted(differing, "letter differs", "letters differ"));
  if (!headerSame) differences.emplace_back("the header differs");
  if (ends.oldTargetBytes > 0) {
    differences.push_back(
        std::string(ends.oldTargetSide) + " holds " +
        counted(ends.oldTargetBytes, "byte", "bytes") +
        (differing > 0 ? " after the last letter korvane writes" : " after them"));
  }
  if (ends.leftOverDiffers) {
    differences.emplace_back("the bytes after the last whole letter differ");
  }
  differences.insert(differences.end(), ends.notHeld.begin(), ends.notHeld.end());
  if (differing > 0) return listed(differences);
  return differences.empty() ? "same letters" : "same letters, but " + listed(differences);
}

}  // namespace

int compareFonts(const ComparedFonts& fonts, const DrawStyle& style, const TextSink& out) {
  const Side a = sideOf("A", fonts.aName, fonts.aSize, fonts.a, fonts.b);
  const Side b = sideOf("B", fonts.bName, fonts.bSize, fonts.b, fonts.a);
  out(sideLine(a) + sideLine(b));
  const bool headerSame = a.compared().header == b.compared().header;
  out(headerLines(a.compared(), b.compared()));
  if (a.compared().letterCount != b.compared().letterCount) {
    out("letter counts differ: A " + std::to_string(a.compared().letterCount) + ", B " +
        std::to_string(b.compared().letterCount) + "\n");
  }
  std::size_t differing = compareCommonLetters(a.compared(), b.compared(), style, out);
  const Ends ends = endsOf(a, b);
  out(ends.lines);
  differing += ends.onlyOneHolds;
  std::string closing = "\n";
  closing += closingLine(differing, headerSame, ends);
  closing += "\n";
  out(closing);
  const bool same = differing == 0 && headerSame && ends.oldTargetBytes == 0 &&
                    !ends.leftOverDiffers && ends.notHeld.empty();
  return same ? 0 : 1;
}

}  // namespace korvane::view
