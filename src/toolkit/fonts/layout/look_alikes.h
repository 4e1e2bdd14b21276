#pragma once

#include <map>
#include <optional>
#include <vector>

namespace korvane::fonts {

/// Characters that look the same, for a character that no font has: the letter of another
/// that one has shows it as a reader expects. Drawn from, in this order: the classes a user
/// brings (--look-alikes), the project's own small table, Unicode's decompositions that only
/// change how a character breaks or is named (the no-break space from the space, the Ohm sign
/// from Omega) and Unicode's confusable skeletons, taken where they keep the shape a reader
/// sees: a Greek or Cyrillic letter from a letter of the same case, a dash, quote or space
/// from one of Latin-1.
class LookAlikes {
 public:
  /// Unicode's look-alikes and the table's, and the user's `classes`, each a line of
  /// characters that look the same.
  explicit LookAlikes(const std::vector<std::vector<char32_t>>& classes);

  /// The characters that look like `character`, the one to take first first; `character`
  /// itself is never among them.
  std::vector<char32_t> of(char32_t character) const;

 private:
  std::map<char32_t, std::vector<char32_t>> fromClasses_;
  /// Each character of the scripts and punctuation that look-alikes are taken from, by the
  /// character it looks like, so that one is found whichever way Unicode's data runs.
  std::multimap<char32_t, char32_t> byLikeness_;
};

/// The one character that `character` looks like by Unicode's data and the project's table,
/// if any (the skeleton taken where it keeps the shape).
std::optional<char32_t> lookAlikeOf(char32_t character);

}  // namespace korvane::fonts
