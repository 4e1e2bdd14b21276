#include "toolkit/command_line/nearest_name.h"

#include <algorithm>
#include <vector>

namespace korvane::toolkit {

namespace {

// The edits that make `a` into `b`, two neighbours swapped counting as one.
std::size_t editsBetween(std::string_view a, std::string_view b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t changed = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + changed});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::optional<std::string_view> nearestName(std::string_view word,
                                            std::span<const std::string_view> names) {
  constexpr std::size_t mostEdits = 2;
  std::optional<std::string_view> nearest;
  std::size_t fewest = mostEdits + 1;
  bool tied = false;
  for (const std::string_view name : names) {
    const std::size_t edits = editsBetween(word, name);
    if (edits < fewest) {
      nearest = name;
      fewest = edits;
      tied = false;
    } else if (edits == fewest && name != nearest) {
      tied = true;
    }
  }
  if (nearest && !tied) return nearest;
  if (nearest) return std::nullopt;
  std::optional<std::string_view> begun;
  for (const std::string_view name : names) {
    if (!name.starts_with(word)) continue;
    if (begun) return std::nullopt;
    begun = name;
  }
  return begun;
}

}  // namespace korvane::toolkit
