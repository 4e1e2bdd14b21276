#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "conversion/font_layouts.h"
#include "errors/error_number.h"
#include "errors/location.h"

namespace korvane {

/// A quarter of a letter text, packed into one field (empty for the empty text packed after the
/// last letter).
using RowGroup = std::string_view;

/// One letter as the target file holds it: four 32-bit fields, most significant byte first.
using PackedLetter = std::array<char, layout::cpfLetterLength>;

// An operation that can fail reports `where`: the place from which packLetter was called.

/// The weight of one byte of a group: a digit weighs its value, any other byte 0; "%" raises 13.
int digitWeight(char ch, Location where);

/// A text read as a binary number, one digit character per bit, most significant first; exact
/// for every text of up to 32 characters.
double bitTextValue(std::string_view text, Location where);

/// The value's base-256 digits, most significant first, from the first non-zero one on; the
/// single byte 0 for the value 0.
std::string valueBytes(double value);

/// The 4-byte field of a group's bytes, zero bytes in front; more than 4 bytes raise error 5.
std::array<char, 4> packGroup(std::string_view bytes, Location where);

/// One letter text packed: each of its four groups into its field.
PackedLetter packLetter(std::string_view letterText, Location where);

/// Why packLetter refuses a letter text, and where: the error it raises, and the index of the
/// character that stops it (the first "%", else the one at which a group's worth reaches 2^32).
struct PackRefusal {
  ErrorNumber error = ErrorNumber::typeMismatch;
  std::size_t character = 0;
};

/// The refusal of a letter text that packLetter refuses; none for one it packs.
std::optional<PackRefusal> packRefusal(std::string_view letterText);

/// A refusal's cause in plain words, the "%" between the `quote`s: "a '%' among its pixel
/// characters", or "a row group of 32 pixel characters worth 2^32 or more".
std::string refusalCause(ErrorNumber error, std::string_view quote);

}  // namespace korvane
