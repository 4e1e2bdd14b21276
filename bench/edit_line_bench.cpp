// The line editor over the keys of typical answers, alone and behind the console's prompt.
#include <benchmark/benchmark.h>

#include <string>

#include "console/console.h"
#include "console/line_editor.h"
#include "support/console/scripted_console.h"
#include "support/console/transcript.h"
#include "support/places.h"

namespace korvane {
namespace {

const std::string answer = "font0001.pfn";

// A file name typed and finished, as redirected input gives it: groups of 16.
void BM_editLineTypedAnswer(benchmark::State& state) {
  for (auto _ : state) {
    LineEditor editor(LineEditor::redirectedGroupSize);
    for (char c : answer) editor.feed(static_cast<unsigned char>(c));
    benchmark::DoNotOptimize(editor.feed(key::enter));
    benchmark::DoNotOptimize(editor.line().data());
  }
}
BENCHMARK(BM_editLineTypedAnswer);

// A full line of 255 characters, then editing at its start in insert mode: the worst case of
// the moves and inserts.
void BM_editLineFullLine(benchmark::State& state) {
  for (auto _ : state) {
    LineEditor editor(LineEditor::redirectedGroupSize);
    for (int i = 0; i < 254; ++i) editor.feed('a' + i % 26);
    editor.feed(key::home);
    editor.feed(key::insert);
    editor.feed('x');
    editor.feed(key::ctrlRight);
    editor.feed(key::ctrlLeft);
    editor.feed(key::del);
    benchmark::DoNotOptimize(editor.feed(key::enter));
  }
  state.SetItemsProcessed(state.iterations() * 260);
}
BENCHMARK(BM_editLineFullLine);

// Both prompts of a run read from redirected input, echo and item taking included.
void BM_askItemRedirected(benchmark::State& state) {
  for (auto _ : state) {
    testing::ScriptedConsoleHost host(answer + "\r\n" + answer + "\r\n");
    testing::ScriptedKeyboard keyboard;
    Console console(host, keyboard);
    benchmark::DoNotOptimize(console.askItem(testing::oldPrompt, testing::testPlace));
    benchmark::DoNotOptimize(console.askItem(testing::newPrompt, testing::testPlace));
  }
}
BENCHMARK(BM_askItemRedirected);

}  // namespace
}  // namespace korvane
