// The viewer's work on a 257-letter CPF font, as korvane writes one from 256 letters: loading,
// drawing the sheet, writing its PNG, and comparing it with the PFN it came from.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "view/comparison/font_comparison.h"
#include "view/drawing/text_drawing.h"
#include "view/fonts/view_font.h"
#include "view/png/png_sheet.h"

namespace korvane::view {
namespace {

// 256 PFN letters of a varied pattern, and the CPF korvane writes from them.
std::string fullPfn() {
  std::string content = "HEADER-9B";
  for (std::size_t i = 0; i < 256 * pfnLetterLength; ++i) {
    content += (i * 37 % 251) % 3 == 0 ? '1' : '0';
  }
  return content;
}

const FontFile& pfnFile() {
  static const FontFile file = FontFile::inMemory("a.pfn", fullPfn());
  return file;
}

const FontFile& cpfFile() {
  static const FontFile file = [] {
    const ViewFont written = ViewFont::load(pfnFile(), FontKind::pfn).cpfKorvaneWrites();
    std::string content = written.header;
    for (const ViewLetter& letter : written.letters(0, written.letterCount)) {
      content.append(letter.rows.begin(), letter.rows.end());
    }
    return FontFile::inMemory("b.cpf", content);
  }();
  return file;
}

void BM_loadPfn(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ViewFont::load(pfnFile(), FontKind::pfn));
}
BENCHMARK(BM_loadPfn)->Unit(benchmark::kMicrosecond);

void BM_drawSheet(benchmark::State& state) {
  const ViewFont font = ViewFont::load(cpfFile(), FontKind::cpf);
  const DrawStyle style{.ascii = state.range(0) == 1, .shaded = state.range(0) == 2};
  std::size_t bytes = 0;
  for (auto _ : state)
    drawSheet(font, 16, style, [&bytes](std::string_view text) { bytes += text.size(); });
  benchmark::DoNotOptimize(bytes);
}
// Half blocks as redirected, --ascii, half blocks shaded as on a terminal.
BENCHMARK(BM_drawSheet)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_sheetPng(benchmark::State& state) {
  char name[] = "/tmp/korvane-view-bench-XXXXXX";
  const int fd = mkstemp(name);
  if (fd >= 0) close(fd);
  const ViewFont font = ViewFont::load(cpfFile(), FontKind::cpf);
  for (auto _ : state) writePng(name, font, {0, 256}, static_cast<int>(state.range(0)));
  unlink(name);
}
BENCHMARK(BM_sheetPng)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// A PFN of 256 letters against the 257-letter CPF korvane writes from it, and against one whose
// every letter differs (each drawn side by side).
void BM_compare(benchmark::State& state) {
  const ViewFont pfn = ViewFont::load(pfnFile(), FontKind::pfn);
  std::string other = cpfFile().read(0, cpfFile().size());
  if (state.range(0) == 1) {
    for (std::size_t i = headerLength; i < other.size(); i += cpfLetterLength) other[i] ^= 1;
  }
  const FontFile otherFile = FontFile::inMemory("c.cpf", other);
  const ViewFont cpf = ViewFont::load(otherFile, FontKind::cpf);
  std::size_t bytes = 0;
  for (auto _ : state) {
    compareFonts({pfn, cpf, "a.pfn", "c.cpf", pfnFile().size(), otherFile.size()}, {},
                 [&bytes](std::string_view text) { bytes += text.size(); });
  }
  benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_compare)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane::view
