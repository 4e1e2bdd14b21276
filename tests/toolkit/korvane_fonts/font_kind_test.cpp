/*
 * Checks the two ways of telling a PFN font from a CPF one: by the extension of its name, which
 * may give no answer, and by its content, which gives one kind or the other even for a file
 * shorter than a header. The content cases are put together from one header and one letter in both
 * its forms, 16 packed bytes or 128 pixel characters.
 */
#include "toolkit/korvane_fonts/font_kind.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/reference.h"

namespace korvane::toolkit {
namespace {

const std::string header = testing::headerOf(std::string("TESTFONT") + '\x7F');
// One letter's 16 rows as bytes, for a CPF, and as the pixel characters a PFN holds.
const std::string slashRows = "\x01\x02\x04\x08\x10\x20\x40\x80\x80\x40\x20\x10\x08\x04\x02\xFF";

// Goes from the high bit down, as the leftmost pixel is the highest bit: the row 0x01 becomes
// "00000001". 16 rows give 128 characters.
std::string pfnLetter(const std::string& rows) {
  std::string letter;
  for (char row : rows) {
    for (int bit = 7; bit >= 0; --bit)
      letter += (static_cast<unsigned char>(row) >> bit & 1) ? '1' : '0';
  }
  return letter;
}

TEST(FontKind, TheNameTellsTheKindByItsExtensionInAnyCase) {
  EXPECT_EQ(kindFromName("font.pfn"), FontKind::pfn);
  // The directory's own extension does not count, only that of the last part of the path.
  EXPECT_EQ(kindFromName("dir.cpf/FONT.PfN"), FontKind::pfn);
  EXPECT_EQ(kindFromName("/x/KORVANE.CPF"), FontKind::cpf);
  EXPECT_EQ(kindFromName("font.cpf.bak"), std::nullopt);
  EXPECT_EQ(kindFromName("font.pfn.gz"), std::nullopt);
  // A dot that begins the name starts no extension.
  EXPECT_EQ(kindFromName(".pfn"), std::nullopt);
  EXPECT_EQ(kindFromName("pfn"), std::nullopt);
  EXPECT_EQ(kindFromName("-"), std::nullopt);
  EXPECT_EQ(kindName(FontKind::pfn), "PFN");
  EXPECT_EQ(kindName(FontKind::cpf), "CPF");
}

TEST(FontKind, TheContentIsPfnWhenMostOfWhatFollowsTheHeaderIsZerosAndOnes) {
  // Five bytes that are no pixel characters do not outweigh the 128 that are.
  std::string spaced = header + pfnLetter(slashRows);
  spaced.insert(20, "\r\n x ");
  // Past the bytes that tell the kind, anything may follow.
  const std::string sampled = header + std::string(kindSampleLength, '0');
  // Half is not enough: 64 ones beside 64 fives make a CPF. With nothing to count after the
  // header, the answer is PFN.
  const struct {
    std::string content;
    FontKind kind;
  } cases[] = {
      {header, FontKind::pfn},  // nothing after the header
      {"TEST", FontKind::pfn},  // not even a whole header
      {header + pfnLetter(slashRows) + pfnLetter(slashRows) + "\r\n", FontKind::pfn},
      {spaced, FontKind::pfn},
      {header + std::string(64, '1') + std::string(64, '5'), FontKind::cpf},
      {sampled + std::string(2 * kindSampleLength, '\xFF'), FontKind::pfn},
      {header + std::string(16, '\0'), FontKind::cpf},
      {header + slashRows + std::string(16, '\0'), FontKind::cpf},
      {header + "010" + std::string(13, '\0'), FontKind::cpf},  // "0" and "1" by chance
  };
  for (const auto& c : cases) EXPECT_EQ(kindFromContent(c.content), c.kind) << c.content;
}

// The result is empty, not an error, where there is no dot, nothing after it, or nothing before it
// in the last part.
TEST(FontKind, AnExtensionIsTheLastPartsAfterItsLastDotInLowerCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"font.PSF.GZ", "gz"}, {"dir.pfn/font", ""}, {"dir/.pfn", ""},        {"a.b/c.Cpf", "cpf"},
      {"font.", ""},         {"font", ""},         {"/x/y.sheet", "sheet"},
  };
  for (const auto& [name, extension] : cases) EXPECT_EQ(extensionOf(name), extension) << name;
}

}  // namespace
}  // namespace korvane::toolkit
