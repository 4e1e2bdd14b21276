// Any letter text: packLetter gives what an integer reading of its four groups gives, or raises
// the error that the text calls for.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "conversion/letter_packer.h"
#include "errors/runtime_error.h"
#include "fuzz_check.h"
#include "reference_packing.h"
#include "support/places.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzz::ReferencePacking expected = fuzz::referencePacking(text);
  try {
    PackedLetter packed = packLetter(text, testing::testPlace);
    FUZZ_CHECK(expected.error == 0);
    for (std::size_t i = 0; i < 16; ++i) {
      FUZZ_CHECK(static_cast<unsigned char>(packed[i]) == expected.bytes[i]);
    }
  } catch (const RuntimeError& error) {
    FUZZ_CHECK(error.errorNumber == expected.error);
  }
  return 0;
}
