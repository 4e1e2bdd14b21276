// Round trips over generated fonts, a few hundred of each, from a fixed seed: sheet and PFN,
// console font and the CPF that korvane's packing makes of its PFN, CPF and console font.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "conversion/font_layouts.h"
#include "conversion/letter_packer.h"
#include "conversion/source_font_reader.h"
#include "pfn/console_font.h"
#include "pfn/font_reading.h"
#include "pfn/pixel_font.h"
#include "pfn/sheet_writer.h"
#include "pfn_runner.h"

namespace korvane::pfn {
namespace {

using fonts::psf2Bytes;
using fonts::readPsf;

constexpr int fonts = 300;

std::string randomBytes(std::mt19937& random, std::size_t count) {
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

// What korvane writes for a PFN: the header, every letter packed, and the empty letter.
std::string packedAsKorvanePacks(const std::string& pfn) {
  const SourceFont source = sourceFontOf(pfn);
  std::string cpf = source.header;
  for (int i = 0; i <= source.letterCount; ++i) {
    const PackedLetter letter = packLetter(source.letters[static_cast<std::size_t>(i)], {});
    cpf.append(letter.begin(), letter.end());
  }
  return cpf;
}

TEST(RoundTrip, PfnOfDigitsAndPercentToSheetToPfnGivesTheSameBytesAndTheSameSheet) {
  std::mt19937 random(2026);
  const std::string pixels = "0000000011111111123456789%";
  for (int n = 0; n < fonts; ++n) {
    std::string pfn = randomBytes(random, layout::headerLength);
    const std::size_t letters = 1 + random() % 256;
    // Some fonts plain 0 and 1, as korvane takes them; others with every digit and "%".
    const std::size_t kinds = n % 2 == 0 ? 16 : pixels.size();
    for (std::size_t i = 0; i < letters * 128; ++i) pfn += pixels[random() % kinds];
    const std::size_t width = std::size_t{8} << (random() % 3);

    FontRead read = readPfn(pfn);
    ASSERT_EQ(read.leftOutNote, "");
    read.font.width = width;
    const std::string sheet = writeSheet(read.font);
    const PixelFont again = pixelFontOf(korvane::fonts::readSheet(sheet));
    ASSERT_EQ(pfnBytes(again), pfn) << "font " << n;
    EXPECT_EQ(writeSheet(again), sheet) << "font " << n;
  }
}

TEST(RoundTrip, ConsoleFontToPfnToKorvanesPackingGivesTheGlyphBytes) {
  std::mt19937 random(16);
  for (int n = 0; n < fonts; ++n) {
    const std::size_t width = std::size_t{8} << (random() % 3);
    const std::size_t height = 128 / width;
    // A PSF1 font holds 256 or 512 glyphs, 8 pixels wide; PSF2 any count.
    const bool psf1 = width == 8 && n % 2 == 0;
    const std::size_t count = psf1 ? 256 * (1 + random() % 2) : 1 + random() % 600;
    const std::string glyphs = randomBytes(random, count * 16);
    const std::string content = psf1 ? testing::psf1Font(glyphs, static_cast<std::uint8_t>(height),
                                                         count == 512 ? 0x01 : 0x00)
                                     : testing::psf2Font(glyphs, static_cast<std::uint32_t>(count),
                                                         static_cast<std::uint32_t>(width),
                                                         static_cast<std::uint32_t>(height));
    const std::size_t first = random() % count;
    SCOPED_TRACE("font " + std::to_string(n) + ": " + std::to_string(count) + " glyphs of " +
                 std::to_string(width) + " x " + std::to_string(height) + " from " +
                 std::to_string(first));

    const PixelFont font = fontOfPsf(readPsf(content, "font.psf"), first, "font.psf");
    EXPECT_EQ(font.width, width);
    const std::size_t taken = std::min<std::size_t>(count - first, 256);
    // The header begins with "KORVANE" and the glyphs' width and height, and fills the layout's.
    const std::string header = "KORVANE" + std::string(1, static_cast<char>(width)) +
                               std::string(1, static_cast<char>(height));
    EXPECT_TRUE(font.header.starts_with(header));
    EXPECT_EQ(font.header.size(), layout::headerLength);
    EXPECT_EQ(packedAsKorvanePacks(pfnBytes(font)),
              font.header + glyphs.substr(first * 16, taken * 16) + std::string(16, '\0'));
    // And the sheet of it holds the same font.
    EXPECT_EQ(pfnBytes(pixelFontOf(korvane::fonts::readSheet(writeSheet(font)))), pfnBytes(font));
  }
}

TEST(RoundTrip, CpfToConsoleFontHoldsTheCpfsLettersAndThePsf2Header) {
  std::mt19937 random(4121);
  for (int n = 0; n < fonts; ++n) {
    const std::size_t letters = 1 + random() % 257;
    std::string cpf = randomBytes(random, layout::cpfLetterOffset(letters));
    const bool asKorvaneWrites = n % 3 != 0;
    if (asKorvaneWrites) cpf += std::string(16, '\0');
    const std::size_t width = std::size_t{8} << (random() % 3);
    SCOPED_TRACE("font " + std::to_string(n));

    const CpfLetters read = cpfLettersOf(cpf, mostConsoleGlyphs);
    EXPECT_EQ(read.addedLetterLeftOut, asKorvaneWrites);
    const std::string psf = psf2Bytes(consoleFontOf(read.letters, width, "font.cpf"));
    const std::size_t glyphs = letters > 256 ? 512 : 256;
    const std::string expectedHeader =
        testing::psf2Font("", static_cast<std::uint32_t>(glyphs), static_cast<std::uint32_t>(width),
                          static_cast<std::uint32_t>(128 / width));
    ASSERT_EQ(psf.size(), 32 + glyphs * 16);
    EXPECT_EQ(psf.substr(0, 32), expectedHeader);
    EXPECT_EQ(psf.substr(32, letters * 16), cpf.substr(layout::cpfLettersOffset, letters * 16));
    EXPECT_EQ(psf.substr(32 + letters * 16), std::string((glyphs - letters) * 16, '\0'));
  }
}

}  // namespace
}  // namespace korvane::pfn
