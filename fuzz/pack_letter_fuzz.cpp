// Any letter text: packLetter gives what an integer reading of the four groups gives, or raises
// 13 for a "%" among the first 128 characters, or else 5 for a group of 2^32 or more.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "conversion/letter_packer.h"
#include "fuzz_check.h"
#include "services/runtime_error.h"

namespace {

using namespace korvane;

// The expected packing, with exact integers: each character of a group of length L weighs its
// digit value times 2^(L - j).
struct Expected {
  int error = 0;
  std::array<unsigned char, 16> bytes{};
};

Expected expectedPacking(std::string_view text) {
  Expected expected;
  std::string_view letter = text.substr(0, std::min<std::size_t>(text.size(), 128));
  if (letter.find('%') != std::string_view::npos) {
    expected.error = 13;
    return expected;
  }
  for (std::size_t g = 0; g < 4; ++g) {
    std::string_view group = letter.substr(std::min(g * 32, letter.size()), 32);
    std::uint64_t value = 0;
    for (char ch : group) {
      value = 2 * value + (ch >= '0' && ch <= '9' ? static_cast<std::uint64_t>(ch - '0') : 0);
    }
    if (value >> 32) {
      expected.error = 5;
      return expected;
    }
    for (std::size_t b = 0; b < 4; ++b) {
      expected.bytes[4 * g + b] = static_cast<unsigned char>(value >> (24 - 8 * b));
    }
  }
  return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Expected expected = expectedPacking(text);
  try {
    PackedLetter packed = packLetter(text);
    FUZZ_CHECK(expected.error == 0);
    for (std::size_t i = 0; i < 16; ++i) {
      FUZZ_CHECK(static_cast<unsigned char>(packed[i]) == expected.bytes[i]);
    }
  } catch (const RuntimeError& error) {
    FUZZ_CHECK(error.errorNumber == expected.error);
  }
  return 0;
}
