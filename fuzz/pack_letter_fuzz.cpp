// Any letter text: packLetter gives what an integer reading of its four groups gives, or raises
// the error that the text calls for.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "conversion/letter_packer.h"
#include "fuzz_check.h"
#include "support/places.h"
#include "support/raised.h"
#include "support/reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const testing::ReferencePacking expected = testing::referencePacking(text);
  PackedLetter packed{};
  FUZZ_CHECK(testing::raisedNumber([&] { packed = packLetter(text, testing::testPlace); }) ==
             expected.error);
  if (expected.error != 0) return 0;
  for (std::size_t i = 0; i < packed.size(); ++i) {
    FUZZ_CHECK(static_cast<unsigned char>(packed[i]) == expected.bytes[i]);
  }
  return 0;
}
