// Packing letters: a plain one, a dense one, and the empty text packed after the last letter.
#include <benchmark/benchmark.h>

#include <string>

#include "conversion/letter_packer.h"
#include "support/places.h"

namespace korvane {
namespace {

void packOne(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(packLetter(text, testing::testPlace));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_packLetterPattern(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 128; ++i) text += (i * 7 % 5 < 2) ? '1' : '0';
  packOne(state, text);
}
BENCHMARK(BM_packLetterPattern);

void BM_packLetterAllSet(benchmark::State& state) { packOne(state, std::string(128, '1')); }
BENCHMARK(BM_packLetterAllSet);

void BM_packLetterEmpty(benchmark::State& state) { packOne(state, std::string()); }
BENCHMARK(BM_packLetterEmpty);

// A whole font's letters, as the target writer packs them.
void BM_packLetterFont(benchmark::State& state) {
  std::string text(128, '0');
  for (auto _ : state) {
    for (int i = 0; i < 257; ++i) {
      text[static_cast<std::size_t>(i) % 128] = '1';
      benchmark::DoNotOptimize(packLetter(text, testing::testPlace));
    }
  }
  state.SetItemsProcessed(state.iterations() * 257);
}
BENCHMARK(BM_packLetterFont);

}  // namespace
}  // namespace korvane
