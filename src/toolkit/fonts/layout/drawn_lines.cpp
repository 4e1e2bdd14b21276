#include "toolkit/fonts/layout/drawn_lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace korvane::fonts {

namespace {

enum Weight { none = 0, light = 1, heavy = 2, twin = 3 };
enum Arm { up, right, down, left };

// The weight of each arm of U+2500 to U+257F, up, right, down and left, as Unicode names them;
// dashed lines, arcs and diagonals are drawn over the lines their arms give.
// clang-format off
constexpr std::array<std::string_view, 128> armsTable = {
  "0101", "0202", "1010", "2020", "0101", "0202", "1010", "2020",  // 2500 ─ ━ │ ┃ ┄ ┅ ┆ ┇
  "0101", "0202", "1010", "2020", "0110", "0210", "0120", "0220",  // 2508 ┈ ┉ ┊ ┋ ┌ ┍ ┎ ┏
  "0011", "0012", "0021", "0022", "1100", "1200", "2100", "2200",  // 2510 ┐ ┑ ┒ ┓ └ ┕ ┖ ┗
  "1001", "1002", "2001", "2002", "1110", "1210", "2110", "1120",  // 2518 ┘ ┙ ┚ ┛ ├ ┝ ┞ ┟
  "2120", "2210", "1220", "2220", "1011", "1012", "2011", "1021",  // 2520 ┠ ┡ ┢ ┣ ┤ ┥ ┦ ┧
  "2021", "2012", "1022", "2022", "0111", "0112", "0211", "0212",  // 2528 ┨ ┩ ┪ ┫ ┬ ┭ ┮ ┯
  "0121", "0122", "0221", "0222", "1101", "1102", "1201", "1202",  // 2530 ┰ ┱ ┲ ┳ ┴ ┵ ┶ ┷
  "2101", "2102", "2201", "2202", "1111", "1112", "1211", "1212",  // 2538 ┸ ┹ ┺ ┻ ┼ ┽ ┾ ┿
  "2111", "1121", "2121", "2112", "2211", "1122", "1221", "2212",  // 2540 ╀ ╁ ╂ ╃ ╄ ╅ ╆ ╇
  "1222", "2122", "2221", "2222", "0101", "0202", "1010", "2020",  // 2548 ╈ ╉ ╊ ╋ ╌ ╍ ╎ ╏
  "0303", "3030", "0310", "0130", "0330", "0013", "0031", "0033",  // 2550 ═ ║ ╒ ╓ ╔ ╕ ╖ ╗
  "1300", "3100", "3300", "1003", "3001", "3003", "1310", "3130",  // 2558 ╘ ╙ ╚ ╛ ╜ ╝ ╞ ╟
  "3330", "1013", "3031", "3033", "0313", "0131", "0333", "1303",  // 2560 ╠ ╡ ╢ ╣ ╤ ╥ ╦ ╧
  "3101", "3303", "1313", "3131", "3333", "0110", "0011", "1001",  // 2568 ╨ ╩ ╪ ╫ ╬ ╭ ╮ ╯
  "1100", "0000", "0000", "0000", "0001", "1000", "0100", "0010",  // 2570 ╰ ╱ ╲ ╳ ╴ ╵ ╶ ╷
  "0002", "2000", "0200", "0020", "0201", "1020", "0102", "2010",  // 2578 ╸ ╹ ╺ ╻ ╼ ╽ ╾ ╿
};
// clang-format on

// A span of rows or columns, [from, to).
struct Span {
  int from = 0;
  int to = 0;
};

// The letter being drawn, and the one line thickness and crossing of its size.
class Canvas {
 public:
  explicit Canvas(Size letter)
      : width_(static_cast<int>(letter.width)),
        height_(static_cast<int>(letter.height)),
        thickness_(std::max(1, static_cast<int>(std::min(letter.width, letter.height)) / 8)),
        pixels_(letter.width * letter.height, '0') {}

  int width() const { return width_; }
  int height() const { return height_; }
  int thickness() const { return thickness_; }
  // The first column (along x) or row of the single line; the heavy and double lines stand
  // around it.
  int middle(bool alongX) const { return ((alongX ? width_ : height_) - thickness_) / 2; }

  void fill(Span columns, Span rows) {
    for (int y = std::max(0, rows.from); y < std::min(height_, rows.to); ++y) {
      for (int x = std::max(0, columns.from); x < std::min(width_, columns.to); ++x) set(x, y);
    }
  }
  void set(int x, int y) { pixels_[at(x, y)] = '1'; }
  void clear(int x, int y) { pixels_[at(x, y)] = '0'; }
  std::string take() { return std::move(pixels_); }

 private:
  std::size_t at(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

  int width_;
  int height_;
  int thickness_;
  std::string pixels_;
};

// The band of a single or heavy line across an axis.
Span bandOf(Weight weight, int middle, int thickness) {
  if (weight == heavy) return {middle - thickness, middle + thickness};
  return {middle, middle + thickness};
}

// The two lines of a double line: the first before the single line's place, the second after
// it, a thickness apart.
std::array<Span, 2> twinOf(int middle, int thickness) {
  return {Span{middle - thickness, middle}, Span{middle + thickness, middle + 2 * thickness}};
}

// Where the arms across an axis stand, as the arms along it meet them: an arm from the low
// edge ends at `lowEnd`, one from the high edge starts at `highStart`, near or far.
struct Crossing {
  int nearLowEnd = 0;
  int farLowEnd = 0;
  int nearHighStart = 0;
  int farHighStart = 0;
};

Crossing crossingOf(Weight before, Weight after, int middle, int thickness) {
  if (before == twin || after == twin) {
    const auto [first, second] = twinOf(middle, thickness);
    return {first.to, second.to, second.from, first.from};
  }
  Span extent = bandOf(light, middle, thickness);
  for (const Weight weight : {before, after}) {
    if (weight == none) continue;
    const Span band = bandOf(weight, middle, thickness);
    extent = {std::min(extent.from, band.from), std::max(extent.to, band.to)};
  }
  return {extent.to, extent.to, extent.from, extent.from};
}

// The arms along one axis (up and down, or left and right) drawn to where the arms across it
// stand: a single arm to the near line of a double one that runs on both sides and goes no
// further; each line of a double arm to the near line where an arm across runs on its side.
void drawAxis(Canvas& canvas, bool vertical, const std::array<Weight, 4>& arms) {
  const Weight low = arms[vertical ? up : left];
  const Weight high = arms[vertical ? down : right];
  const Weight before = arms[vertical ? left : up];
  const Weight after = arms[vertical ? right : down];
  const int t = canvas.thickness();
  const int length = vertical ? canvas.height() : canvas.width();
  const Crossing crossing = crossingOf(before, after, canvas.middle(!vertical), t);
  const int across = canvas.middle(vertical);
  auto draw = [&](Span band, bool fromLow, bool near) {
    const Span along = fromLow
                           ? Span{0, near ? crossing.nearLowEnd : crossing.farLowEnd}
                           : Span{near ? crossing.nearHighStart : crossing.farHighStart, length};
    if (vertical) {
      canvas.fill(band, along);
    } else {
      canvas.fill(along, band);
    }
  };
  for (const bool fromLow : {true, false}) {
    const Weight weight = fromLow ? low : high;
    const Weight opposite = fromLow ? high : low;
    if (weight == none) continue;
    if (weight == twin) {
      const auto [first, second] = twinOf(across, t);
      draw(first, fromLow, before != none);
      draw(second, fromLow, after != none);
    } else {
      draw(bandOf(weight, across, t), fromLow, before != none && after != none && opposite == none);
    }
  }
}

// Gaps cut into a dashed line of `dashes` dashes a letter, at the end of each dash so that the
// dashes keep their rhythm from letter to letter.
void cutDashes(Canvas& canvas, bool vertical, int dashes) {
  const int length = vertical ? canvas.height() : canvas.width();
  const int gap = std::max(1, length / (4 * dashes));
  for (int dash = 1; dash <= dashes; ++dash) {
    const int end = dash * length / dashes;
    for (int along = end - gap; along < end; ++along) {
      for (int across = 0; across < (vertical ? canvas.width() : canvas.height()); ++across) {
        if (vertical) {
          canvas.clear(across, along);
        } else {
          canvas.clear(along, across);
        }
      }
    }
  }
}

// A diagonal from corner to corner, a thickness wide in every row.
void drawDiagonal(Canvas& canvas, bool rising) {
  for (int y = 0; y < canvas.height(); ++y) {
    const double centre = (2.0 * y + 1.0) * canvas.width() / (2.0 * canvas.height());
    const int from = static_cast<int>(std::lround(centre - canvas.thickness() / 2.0));
    for (int x = from; x < from + canvas.thickness(); ++x) {
      const int column = rising ? canvas.width() - 1 - x : x;
      if (column >= 0 && column < canvas.width()) canvas.set(column, y);
    }
  }
}

void drawBox(Canvas& canvas, char32_t character) {
  const std::string_view table = armsTable[character - 0x2500];
  std::array<Weight, 4> arms{};
  for (std::size_t arm = 0; arm < arms.size(); ++arm) {
    arms[arm] = static_cast<Weight>(table[arm] - '0');
  }
  drawAxis(canvas, true, arms);
  drawAxis(canvas, false, arms);
  const bool vertical = arms[up] != none;
  if (character >= 0x2504 && character <= 0x250B) {
    cutDashes(canvas, vertical, character < 0x2508 ? 3 : 4);
  } else if (character >= 0x254C && character <= 0x254F) {
    cutDashes(canvas, vertical, 2);
  } else if (character >= 0x256D && character <= 0x2570) {
    // An arc is its corner with the corner itself cut, which rounds it.
    const int t = canvas.thickness();
    for (int y = canvas.middle(false); y < canvas.middle(false) + t; ++y) {
      for (int x = canvas.middle(true); x < canvas.middle(true) + t; ++x) canvas.clear(x, y);
    }
  } else if (character >= 0x2571 && character <= 0x2573) {
    if (character != 0x2572) drawDiagonal(canvas, true);
    if (character != 0x2571) drawDiagonal(canvas, false);
  }
}

// The rows or columns that `eighths` of a length take, rounded so that the parts of one length
// that add up to the whole cover it once.
int partOf(int length, int eighths) {
  return eighths <= 4 ? (length * eighths + 4) / 8 : length - partOf(length, 8 - eighths);
}

void drawBlock(Canvas& canvas, char32_t character) {
  const int w = canvas.width();
  const int h = canvas.height();
  const Span all{0, 1 << 16};
  if (character == 0x2580) return canvas.fill(all, {0, partOf(h, 4)});
  if (character <= 0x2588) {
    return canvas.fill(all, {h - partOf(h, static_cast<int>(character - 0x2580)), h});
  }
  if (character <= 0x258F)
    return canvas.fill({0, partOf(w, static_cast<int>(0x2590 - character))}, all);
  if (character == 0x2590) return canvas.fill({partOf(w, 4), w}, all);
  if (character <= 0x2593) {
    // Shades of a quarter, a half and three quarters, spread evenly and repeating every two
    // columns and four rows, so that they tile across letters of even sizes.
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const bool quarter = y % 2 == 0 && (x + y / 2) % 2 == 0;
        const bool set = character == 0x2591   ? quarter
                         : character == 0x2592 ? (x + y) % 2 == 0
                                               : !quarter;
        if (set) canvas.set(x, y);
      }
    }
    return;
  }
  if (character == 0x2594) return canvas.fill(all, {0, partOf(h, 1)});
  if (character == 0x2595) return canvas.fill({w - partOf(w, 1), w}, all);
  // The quadrants, upper left, upper right, lower left and lower right, as bits.
  // clang-format off
  constexpr std::array<int, 10> quadrants = {
    0b0010, 0b0001, 0b1000, 0b1011, 0b1001, 0b1110, 0b1101, 0b0100, 0b0110, 0b0111,
  };  // 2596 ▖ ▗ ▘ ▙ ▚ ▛ ▜ ▝ ▞ ▟
  // clang-format on
  const int bits = quadrants[character - 0x2596];
  const Span columns[2] = {{0, partOf(w, 4)}, {partOf(w, 4), w}};
  const Span rows[2] = {{0, partOf(h, 4)}, {partOf(h, 4), h}};
  for (int quadrant = 0; quadrant < 4; ++quadrant) {
    if ((bits & (0b1000 >> quadrant)) != 0) canvas.fill(columns[quadrant % 2], rows[quadrant / 2]);
  }
}

}  // namespace

std::optional<std::string> drawnLetter(char32_t character, Size letter) {
  if (!isDrawnByRule(character)) return std::nullopt;
  Canvas canvas(letter);
  if (character < 0x2580) {
    drawBox(canvas, character);
  } else {
    drawBlock(canvas, character);
  }
  return canvas.take();
}

}  // namespace korvane::fonts
