#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "toolkit/command_line/option_table.h"
#include "toolkit/fonts/face/face.h"
#include "toolkit/fonts/rendering_options.h"

namespace korvane::fonts {

/// How a font is laid out as letters, which both tools take alike so that both lay a font out
/// the same under every option.
struct LayoutOptions {
  std::optional<std::string> codePage;  ///< --code-page NAME: the letters' characters
  std::optional<Size> size;             ///< --size WxH: a bitmap font's strike of that cell
  std::optional<std::size_t> first;     ///< --first N: a bitmap font's own order from N on
  std::size_t perRow = 16;              ///< --per-row N: the cells a row of a grid image
  std::size_t gap = 0;                  ///< --gap G: the pixels between two of its cells
  RenderingOptions rendering;           ///< outline fonts, and what fills what the fonts lack
  friend bool operator==(const LayoutOptions&, const LayoutOptions&) = default;
};

/// The words of --help for the grid image options, which both tools print alike.
inline constexpr std::string_view gridOptionsHelp =
    "  --per-row N       a grid image's cells a row (16 by default)\n"
    "  --gap G           the pixels between two of its cells (0 by default)\n";

/// The option given that renders or fills letters ("--pixels", "--exact", ...), which mean
/// nothing for letters already made; null when none is.
const char* renderingOptionGiven(const RenderingOptions& rendering);

/// What each layout option does to the options, its value read as the option wants.
void takeCodePage(LayoutOptions& options, std::string_view value);
void takeSize(LayoutOptions& options, std::string_view value);
void takeFirst(LayoutOptions& options, std::string_view value);
void takePerRow(LayoutOptions& options, std::string_view value);
void takeGap(LayoutOptions& options, std::string_view value);
void takePixels(LayoutOptions& options, std::string_view value);
void takeFace(LayoutOptions& options, std::string_view value);
void takeLookAlikes(LayoutOptions& options, std::string_view value);

/// The rows of the layout options, on the options alone.
// clang-format off
inline constexpr std::array<toolkit::OptionRule<LayoutOptions>, 11> layoutOptionRows = {{
    {"--code-page", "", true,  takeCodePage, false, toolkit::OptionValue::name, "the name of a code page"},
    {"--size",    "",   true,  takeSize},
    {"--first",   "",   true,  takeFirst},
    {"--per-row", "",   true,  takePerRow},
    {"--gap",     "",   true,  takeGap},
    {"--pixels",  "",   true,  takePixels},
    {"--face",    "",   true,  takeFace},
    {"--outlines", "",  false, [](LayoutOptions& o, std::string_view) { o.rendering.outlines = true; }},
    {"--exact",   "",   false, [](LayoutOptions& o, std::string_view) { o.rendering.exact = true; }},
    {"--own-lines", "", false, [](LayoutOptions& o, std::string_view) { o.rendering.ownLines = true; }},
    {"--look-alikes", "", true, takeLookAlikes},
}};
// clang-format on

namespace detail {
template <class Options, LayoutOptions Options::*layout, std::size_t row>
void takeLayoutRow(Options& options, std::string_view value) {
  layoutOptionRows[row].take(options.*layout, value);
}

template <class Options, LayoutOptions Options::*layout, std::size_t... rows>
constexpr std::array<toolkit::OptionRule<Options>, sizeof...(rows)> layoutRowsOf(
    std::index_sequence<rows...>) {
  return {toolkit::OptionRule<Options>{
      layoutOptionRows[rows].name, layoutOptionRows[rows].alias, layoutOptionRows[rows].takesValue,
      &takeLayoutRow<Options, layout, rows>, layoutOptionRows[rows].ends,
      layoutOptionRows[rows].value, layoutOptionRows[rows].valueWords}...};
}
}  // namespace detail

/// A tool's own rows followed by the layout options' rows, which set its options' `layout`.
template <class Options, LayoutOptions Options::*layout, std::size_t count>
constexpr std::array<toolkit::OptionRule<Options>, count + layoutOptionRows.size()> withLayoutRows(
    const std::array<toolkit::OptionRule<Options>, count>& own) {
  const auto shared =
      detail::layoutRowsOf<Options, layout>(std::make_index_sequence<layoutOptionRows.size()>());
  std::array<toolkit::OptionRule<Options>, count + layoutOptionRows.size()> rows;
  std::copy(own.begin(), own.end(), rows.begin());
  std::copy(shared.begin(), shared.end(), rows.begin() + count);
  return rows;
}

}  // namespace korvane::fonts
