#pragma once

#include <array>
#include <string>
#include <string_view>

#include "conversion/font_layouts.h"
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

}  // namespace korvane
