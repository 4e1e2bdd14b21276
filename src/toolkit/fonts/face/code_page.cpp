#include "toolkit/fonts/face/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/fonts/face/pc_graphics.h"

namespace korvane::fonts {

namespace {

// The DOS code pages, whose bytes 0x01 to 0x1F and 0x7F a PC draws as graphics. Any other name
// iconv gives the same upper half is one of them by another name.
constexpr std::string_view dosPages[] = {"CP437", "CP720", "CP737", "CP775", "CP850", "CP852",
                                         "CP855", "CP857", "CP858", "CP860", "CP861", "CP862",
                                         "CP863", "CP864", "CP865", "CP866", "CP869", "CP1125"};

// Closes the conversion whichever way the reading ends.
struct Conversion {
  iconv_t cd;
  ~Conversion() {
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  }
};

// Each byte read alone; `multiByte` when some byte begins a longer sequence (UTF-8, Shift_JIS,
// UTF-16) or shifts to another set (the SO and SI of the EBCDIC pages of one and two bytes),
// which a code page of 256 letters cannot be.
struct ByteReading {
  ByteCharacters characters;
  std::map<std::size_t, std::u32string> sequences;
  bool multiByte = false;
};

std::optional<ByteReading> readEachByte(std::string_view iconvName) {
  const Conversion conversion{iconv_open("UTF-32LE", std::string(iconvName).c_str())};
  if (conversion.cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  ByteReading reading;
  for (std::size_t byte = 0; byte < reading.characters.size(); ++byte) {
    iconv(conversion.cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    char in = static_cast<char>(byte);
    unsigned char out[32];
    char* inAt = &in;
    auto* outAt = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    std::size_t done = iconv(conversion.cd, &inAt, &inLeft, &outAt, &outLeft);
    if (done == static_cast<std::size_t>(-1) && errno == EINVAL) reading.multiByte = true;
    // A code page that combines a letter with a following accent (CP1255, CP1258) holds the
    // letter back until the end of the input is said.
    if (done != static_cast<std::size_t>(-1)) {
      done = iconv(conversion.cd, nullptr, nullptr, &outAt, &outLeft);
    }
    // A byte the encoding does not use, or one that begins a longer sequence, stands for none.
    if (done == static_cast<std::size_t>(-1) || inLeft != 0) continue;
    std::u32string made;
    for (std::size_t at = 0; at + 4 <= sizeof out - outLeft; at += 4) {
      made +=
          static_cast<char32_t>(out[at] | out[at + 1] << 8 | out[at + 2] << 16 | out[at + 3] << 24);
    }
    // A byte taken without a character made switches the encoding's state.
    if (made.empty()) reading.multiByte = true;
    if (made.size() == 1) reading.characters[byte] = made[0];
    if (made.size() > 1) reading.sequences.emplace(byte, std::move(made));
  }
  return reading;
}

// Whether the bytes from 0x80 on stand for what they do in one of the DOS code pages.
bool isPcUpperHalf(const ByteCharacters& characters) {
  return std::any_of(std::begin(dosPages), std::end(dosPages), [&](std::string_view dos) {
    const std::optional<ByteReading> page = readEachByte(dos);
    return page &&
           std::equal(characters.begin() + 0x80, characters.end(), page->characters.begin() + 0x80);
  });
}

void drawPcGraphics(ByteCharacters& characters) {
  for (std::size_t byte = 0; byte < characters.size(); ++byte) {
    if (const std::optional<char32_t> graphic = pcGraphicOf(byte)) characters[byte] = graphic;
  }
}

}  // namespace

std::optional<ByteCharacters> iconvByteCharacters(std::string_view iconvName) {
  std::optional<ByteReading> reading = readEachByte(iconvName);
  if (!reading || reading->multiByte) return std::nullopt;
  if (isPcUpperHalf(reading->characters)) drawPcGraphics(reading->characters);
  return reading->characters;
}

bool isPcCodePage(std::string_view name) {
  const std::optional<ByteReading> reading = readEachByte(name);
  return reading && !reading->multiByte && isPcUpperHalf(reading->characters);
}

CodePage codePageNamed(std::string_view given) {
  // 'iconv -l' lists the names with "//" after them, and iconv takes //TRANSLIT or //IGNORE
  // there, which change nothing of what a byte stands for: the name is what comes before.
  const std::string_view name = given.substr(0, given.find("//"));
  std::optional<ByteReading> reading = name.empty() ? std::nullopt : readEachByte(name);
  if (!reading) {
    toolkit::fail("no code page " + toolkit::quoted(given) +
                  " that iconv knows; 'iconv -l' lists the names");
  }
  if (reading->multiByte) {
    toolkit::fail(toolkit::quoted(name) +
                  " is an encoding of several bytes a character, not a code page of one byte each");
  }
  CodePage page{std::string(name), reading->characters, isPcUpperHalf(reading->characters),
                std::move(reading->sequences)};
  if (page.pc) drawPcGraphics(page.characters);
  return page;
}

}  // namespace korvane::fonts
