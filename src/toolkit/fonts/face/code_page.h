#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::fonts {

/// The character each of 256 bytes stands for; none for a byte that stands for none.
using ByteCharacters = std::array<std::optional<char32_t>, 256>;

/// What the system's iconv reads each byte as, alone, in the encoding `iconvName`, with the PC's
/// graphics where it is a PC code page; none when iconv knows no such encoding, or when it is
/// one of several bytes a character.
std::optional<ByteCharacters> iconvByteCharacters(std::string_view iconvName);

/// A code page that letters are laid out by: letter N holds the character of byte N.
struct CodePage {
  std::string name;  ///< as the user gave it, without the "//" and what follows it
  ByteCharacters characters;
  bool pc = false;  ///< a PC code page, whose bytes 0x01 to 0x1F and 0x7F draw graphics
  /// The bytes that stand for several code points together (TSCII's syllables), which no one
  /// letter draws: they stand for no character in `characters`.
  std::map<std::size_t, std::u32string> sequences;
};

/// The PC's own code page, which a font read by Unicode is laid out by when none is named.
inline constexpr std::string_view defaultCodePage = "CP437";

/// Whether iconv reads a name as one of the PC's code pages (CP437, IBM850, 866, OSF100201B5,
/// ...): its bytes 0x80 to 0xFF stand for what they do in one of the DOS code pages.
bool isPcCodePage(std::string_view name);

/// The code page of that name ("437//" as iconv -l lists it, or with //TRANSLIT or //IGNORE
/// after it, is "437"), as the system's iconv reads it, with the PC's graphics in a PC
/// code page. An unknown name raises a ToolFailure that says how to list the known ones; an
/// encoding of several bytes a character (UTF-8, SHIFT_JIS, or an EBCDIC one that shifts
/// between one and two bytes) one that says so.
CodePage codePageNamed(std::string_view name);

}  // namespace korvane::fonts
