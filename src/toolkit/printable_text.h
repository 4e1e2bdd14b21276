#pragma once

#include <string>
#include <string_view>

namespace korvane::toolkit {

/// Bytes made safe to show on a terminal: each control byte and each from 0x80 on becomes
/// `substitute`, or \xNN when it is empty (a backslash then too, so that none is taken for one).
std::string printableText(std::string_view bytes, std::string_view substitute = {});

/// A name or word of the user's in a message: printable, between single quotes.
std::string quoted(std::string_view text);

}  // namespace korvane::toolkit
