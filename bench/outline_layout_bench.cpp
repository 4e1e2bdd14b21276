// An outline font laid out by CP437 against a PCF of the same letter size, as korvane-pfn lays
// them out: reading, rendering or unpacking, placing, and filling what they lack. The outline
// font should take within a few times the PCF's time.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "toolkit/fonts/face_letters.h"

namespace korvane::fonts {
namespace {

std::string fileContent(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

void layOut(benchmark::State& state, const std::string& path) {
  const std::string content = fileContent(path);
  if (content.empty()) {
    state.SkipWithError(("not installed: " + path).c_str());
    return;
  }
  const std::vector<NamedContent> fonts = {{path, fontContentOf(content, path)}};
  LetterOptions options;
  options.codePage = "CP437";
  for (auto _ : state) benchmark::DoNotOptimize(lettersOfFaces(fonts, options));
}

void BM_layOutOutlineFont(benchmark::State& state) {
  layOut(state, "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
}
BENCHMARK(BM_layOutOutlineFont)->Unit(benchmark::kMillisecond);

void BM_layOutPcf(benchmark::State& state) {
  layOut(state, "/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz");
}
BENCHMARK(BM_layOutPcf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane::fonts
