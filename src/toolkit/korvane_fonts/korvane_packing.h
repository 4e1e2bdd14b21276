#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "conversion/letter_packer.h"

namespace korvane::toolkit {

/// A PFN letter as korvane packs it: the 16 bytes it writes, or why it refuses the letter.
struct KorvanePacking {
  std::optional<PackedLetter> packed;  ///< none when korvane refuses the letter
  std::string message;                 ///< korvane's own message for the refusal
  std::string cause;                   ///< the refusal in plain words
  std::size_t stop = 0;                ///< the index of the character that stops korvane
};

/// Packs the letter text with korvane's packer; a refusal's cause quotes the "%" with `quote`.
KorvanePacking packAsKorvane(std::string_view letterText, std::string_view quote);

}  // namespace korvane::toolkit
