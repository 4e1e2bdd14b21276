#include "toolkit/fonts/face/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>

#include "toolkit/command_line/whole_number.h"
#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/fonts/face/pc_graphics.h"

namespace korvane::fonts {

namespace {

// Closes the conversion whichever way the reading ends.
struct Conversion {
  iconv_t cd;
  ~Conversion() {
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  }
};

// Each byte read alone; `multiByte` when some byte begins a longer sequence (UTF-8, Shift_JIS,
// UTF-16), which a code page of 256 letters cannot be.
struct ByteReading {
  ByteCharacters characters;
  bool multiByte = false;
};

std::optional<ByteReading> readEachByte(std::string_view iconvName) {
  const Conversion conversion{iconv_open("UTF-32LE", std::string(iconvName).c_str())};
  if (conversion.cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  ByteReading reading;
  for (std::size_t byte = 0; byte < reading.characters.size(); ++byte) {
    iconv(conversion.cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    char in = static_cast<char>(byte);
    unsigned char out[16];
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
    // One byte that makes one character alone; a byte that begins a longer sequence, or that the
    // encoding does not use, stands for none.
    if (done == static_cast<std::size_t>(-1) || inLeft != 0 || sizeof out - outLeft != 4) {
      continue;
    }
    reading.characters[byte] =
        static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
  }
  return reading;
}

}  // namespace

std::optional<ByteCharacters> iconvByteCharacters(std::string_view iconvName) {
  std::optional<ByteReading> reading = readEachByte(iconvName);
  if (!reading || reading->multiByte) return std::nullopt;
  return reading->characters;
}

bool isPcCodePage(std::string_view name) {
  std::string upper(name);
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  if (upper == "RUSCII") return true;  // CP1125
  std::string_view number = upper;
  // Besides CP, IBM and OEM, iconv's own names of character sets: CSPC8CODEPAGE437,
  // CSPC850MULTILINGUAL, CSPCP852, CPIBM861, IBM866NAV, ...
  for (const std::string_view prefix : {"CSPC8CODEPAGE", "CSPCP", "CSPC", "CSIBM", "CPIBM", "IBM-",
                                        "IBM", "CP-", "CP", "OEM-", "OEM"}) {
    if (number.starts_with(prefix)) {
      number.remove_prefix(prefix.size());
      break;
    }
  }
  for (const std::string_view suffix : {"BALTIC", "MULTILINGUAL", "LATINHEBREW", "NAV"}) {
    if (number.ends_with(suffix)) {
      number.remove_suffix(suffix.size());
      break;
    }
  }
  const std::optional<std::size_t> page = toolkit::numberInBase(number, 10);
  // The code pages of the PC's own character set: the DOS code pages.
  constexpr std::size_t pcPages[] = {437, 720, 737, 775, 850, 852, 855, 857, 858,
                                     860, 861, 862, 863, 864, 865, 866, 869, 1125};
  return page && std::find(std::begin(pcPages), std::end(pcPages), *page) != std::end(pcPages);
}

CodePage codePageNamed(std::string_view given) {
  // 'iconv -l' lists the names with "//" after them, and iconv takes //TRANSLIT or //IGNORE
  // there, which change nothing of what a byte stands for: the name is what comes before.
  const std::string_view name = given.substr(0, given.find("//"));
  const std::optional<ByteReading> reading = name.empty() ? std::nullopt : readEachByte(name);
  if (!reading) {
    toolkit::fail("no code page " + toolkit::quoted(given) +
                  " that iconv knows; 'iconv -l' lists the names");
  }
  if (reading->multiByte) {
    toolkit::fail(toolkit::quoted(name) +
                  " is an encoding of several bytes a character, not a code page of one byte each");
  }
  CodePage page{std::string(name), reading->characters, isPcCodePage(name)};
  if (page.pc) {
    for (std::size_t byte = 0; byte < page.characters.size(); ++byte) {
      if (const std::optional<char32_t> graphic = pcGraphicOf(byte))
        page.characters[byte] = graphic;
    }
  }
  return page;
}

}  // namespace korvane::fonts
