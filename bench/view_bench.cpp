// The viewer's work on a 257-letter CPF font, as korvane writes one from 256 letters: loading,
// drawing the sheet, and making and writing its PNG.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "view/png_sheet.h"
#include "view/text_drawing.h"
#include "view/view_font.h"

namespace korvane::view {
namespace {

std::string fullCpf() {
  std::string content = "HEADER-9B";
  for (std::size_t i = 0; i < 257 * cpfLetterLength; ++i) {
    content += static_cast<char>(i * 37 % 251);
  }
  return content;
}

const ViewFont& fullFont() {
  static const ViewFont font = loadViewFont(fullCpf(), FontKind::cpf);
  return font;
}

void BM_loadCpf(benchmark::State& state) {
  const std::string content = fullCpf();
  for (auto _ : state) benchmark::DoNotOptimize(loadViewFont(content, FontKind::cpf));
}
BENCHMARK(BM_loadCpf);

void BM_drawSheet(benchmark::State& state) {
  const DrawStyle style{.ascii = state.range(0) == 1, .shaded = state.range(0) == 2};
  for (auto _ : state) benchmark::DoNotOptimize(drawSheet(fullFont(), 16, style));
}
// Half blocks as redirected, --ascii, half blocks shaded as on a terminal.
BENCHMARK(BM_drawSheet)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_sheetPng(benchmark::State& state) {
  char name[] = "/tmp/korvane-view-bench-XXXXXX";
  const int fd = mkstemp(name);
  if (fd >= 0) close(fd);
  for (auto _ : state) {
    writePng(name, sheetImage(fullFont().letters, static_cast<int>(state.range(0))));
  }
  unlink(name);
}
BENCHMARK(BM_sheetPng)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane::view
