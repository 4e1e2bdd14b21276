// Arbitrary key streams through the line editor and through the console's prompted input.
//
// The first byte chooses the set-up: bit 0 redirected input, bit 1 redirected output, bit 2 the
// editor's group size (16 or unlimited). The other bytes are keys: 0xFE ends a batch of keys
// from the keyboard, 0xFF followed by b is the key 256 + b for b < 128 (the keys without a
// character code and some that no keyboard sends) and the character b otherwise; every other
// byte is the key of that character code. With redirected input the bytes are standard input
// as they stand.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/console.h"
#include "console/line_editor.h"
#include "errors/runtime_error.h"
#include "fuzz_check.h"
#include "support/console/scripted_console.h"
#include "support/console/transcript.h"
#include "support/places.h"

namespace {

using namespace korvane;

std::vector<std::vector<Key>> keyBatches(const std::uint8_t* data, std::size_t size) {
  std::vector<std::vector<Key>> batches(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0xFE) {
      batches.emplace_back();
    } else if (data[i] == 0xFF && i + 1 < size) {
      std::uint8_t b = data[++i];
      batches.back().push_back(b < 128 ? 256 + b : b);
    } else {
      batches.back().push_back(data[i]);
    }
  }
  return batches;
}

void checkState(const LineEditor& editor) {
  FUZZ_CHECK(editor.line().size() <= LineEditor::maxLength);
  FUZZ_CHECK(editor.cursor() <= editor.line().size());
}

// The editor alone: the state stays within its bounds after every key and every group.
void editDirectly(const std::vector<std::vector<Key>>& batches, std::size_t groupSize) {
  LineEditor editor(groupSize);
  for (const auto& batch : batches) {
    for (Key key : batch) {
      EditStep step = editor.feed(key);
      FUZZ_CHECK(step.beeps >= 0 && step.beeps <= 2);
      checkState(editor);
      if (step.outcome != EditOutcome::editing) editor = LineEditor(groupSize);
    }
    editor.endGroup();
    checkState(editor);
  }
}

// The two prompts of a run, until the keys run out (a break, or error 62 from redirected input).
void askTwice(const std::uint8_t* data, std::size_t size, bool inputRedirected,
              bool outputRedirected) {
  std::string input(reinterpret_cast<const char*>(data), size);
  testing::ScriptedConsoleHost host(inputRedirected ? input : "", !inputRedirected,
                                    !outputRedirected);
  testing::ScriptedKeyboard keyboard(inputRedirected ? std::vector<std::vector<Key>>{}
                                                     : keyBatches(data, size));
  Console console(host, keyboard);
  try {
    for (int i = 0; i < 2; ++i) {
      std::string item = console.askItem(testing::oldPrompt, testing::testPlace);
      FUZZ_CHECK(item.size() <= LineEditor::maxLength);
    }
  } catch (const RuntimeError& error) {
    FUZZ_CHECK(inputRedirected && error.errorNumber == 62);
  } catch (...) {
    // the break, which ends the program
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::uint8_t setup = data[0];
  ++data;
  --size;
  editDirectly(keyBatches(data, size),
               setup & 4 ? LineEditor::redirectedGroupSize : LineEditor::unlimitedGroup);
  askTwice(data, size, setup & 1, setup & 2);
  return 0;
}
