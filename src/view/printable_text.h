#pragma once

#include <string>
#include <string_view>

namespace korvane::view {

/// Bytes made safe to show on a terminal: each control byte and each from 0x80 on becomes
/// `substitute`, or \xNN when it is empty (a backslash then too).
std::string printableText(std::string_view bytes, std::string_view substitute = {});

}  // namespace korvane::view
