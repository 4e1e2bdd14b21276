// Forming paths from typical names, and from a name that climbs and is cut to eight characters.
#include <benchmark/benchmark.h>

#include <string>

#include "files/form_path.h"
#include "support/places.h"

namespace korvane {
namespace {

void formOne(benchmark::State& state, const std::string& name) {
  DriveState drives;
  drives.currentDirectory = "HOME\\FONTS";
  for (auto _ : state) benchmark::DoNotOptimize(formPath(name, drives, testing::testPlace));
}

void BM_formPathShortName(benchmark::State& state) { formOne(state, "font.pfn"); }
BENCHMARK(BM_formPathShortName);

void BM_formPathRooted(benchmark::State& state) { formOne(state, "c:\\work\\fonts\\font.cpf"); }
BENCHMARK(BM_formPathRooted);

void BM_formPathDotsAndLongNames(benchmark::State& state) {
  formOne(state, "./sub/../verylongname/../other/abcdefghijk");
}
BENCHMARK(BM_formPathDotsAndLongNames);

}  // namespace
}  // namespace korvane
