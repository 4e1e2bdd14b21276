#include "toolkit/fonts/written_kind.h"

#include <gtest/gtest.h>

#include <string>

#include "support/reference.h"

namespace korvane::fonts {
namespace {

// What an existing target holds is told only where it is sure: a CPF is any bytes at all, so
// that a file of no kind told, which the tool replaces, is never taken for one.
TEST(WrittenKind, AnExistingFileHoldsTheKindItTellsSurelyAndNoneElse) {
  const std::string header = testing::headerOf("KORVANE\x08\x10");
  const struct {
    std::string start, name;
    std::optional<std::string> held;
  } cases[] = {
      {"\x89PNG\r\n\x1a\n", "mine.cpf", "an image"},
      {"\x72\xb5\x4a\x86", "x.pfn", "a PSF font"},
      {"\x1f\x8b\x08", "font.psf", "a gzip file"},
      {"korvane-pfn sheet\n", "x", "a sheet"},
      {"\x01\x02\x03", "mine.cpf", "a CPF font"},
      {"\x01\x02\x03", "x.otb", "an OpenType font"},
      {header + std::string(128, '1'), "font", "a PFN font"},
      // Nothing told: a few bytes, a header alone, packed bytes without a name for them.
      {"old", "old.out", std::nullopt},
      {header, "font", std::nullopt},
      {header + std::string(16, '\x7E'), "font", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<FileKind> held = heldKindOf(c.start, c.name);
    EXPECT_EQ(held ? std::optional(heldWords(*held)) : std::nullopt, c.held) << c.name;
  }
  // Told by the rule of what is written: the same kind, or another named.
  const toolkit::WrittenKind image = writtenKind(FileKind::png);
  EXPECT_EQ(image.words, "an image");
  EXPECT_EQ(image.held("\x89PNG\r\n\x1a\n", "old.png"), "an image");
  EXPECT_EQ(image.held("\x01", "mine.cpf"), "a CPF font");
}

}  // namespace
}  // namespace korvane::fonts
