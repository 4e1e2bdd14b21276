// Any bytes from a terminal: every key decoded is a key the editor knows, and how the bytes are
// cut into reads makes no difference. The first byte says where the reads are cut (each bit of
// it, cycled, ends a read after that byte); the rest are the terminal's bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "console/terminal/key_decoder.h"
#include "console/terminal/keys.h"
#include "fuzz_check.h"

namespace {

using namespace korvane;

bool isKnownKey(Key key) {
  return (key >= 0 && key <= 255) || (key >= key::del && key <= key::unknown) ||
         (key >= key::f1 && key <= key::f12);
}

void append(std::vector<Key>& keys, const std::vector<Key>& more) {
  keys.insert(keys.end(), more.begin(), more.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t cuts = data[0];
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  KeyDecoder whole;
  std::vector<Key> wholeKeys = whole.feed(bytes);
  append(wholeKeys, whole.timeout());
  FUZZ_CHECK(!whole.pending());

  KeyDecoder pieces;
  std::vector<Key> pieceKeys;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (cuts >> (i % 8) & 1 || i + 1 == bytes.size()) {
      append(pieceKeys, pieces.feed(bytes.substr(start, i + 1 - start)));
      start = i + 1;
    }
  }
  append(pieceKeys, pieces.timeout());

  for (Key key : wholeKeys) FUZZ_CHECK(isKnownKey(key));
  FUZZ_CHECK(pieceKeys == wholeKeys);
  return 0;
}
