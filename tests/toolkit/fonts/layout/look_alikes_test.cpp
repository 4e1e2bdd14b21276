#include "toolkit/fonts/layout/look_alikes.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace korvane::fonts {
namespace {

TEST(LookAlikes, ACharacterLooksLikeTheOneUnicodeAndTheTableGive) {
  struct Case {
    char32_t character;
    std::optional<char32_t> alike;
  };
  const std::vector<Case> cases = {
      {U'А', U'A'},
      {U'Е', U'E'},
      {U'Н', U'H'},
      {U'Х', U'X'},
      {U'а', U'a'},  // Cyrillic
      {U'р', U'p'},
      {U'у', U'y'},
      {U'і', U'i'},
      {U'ј', U'j'},
      {U'Ѕ', U'S'},
      {U'І', U'I'},
      {U'Α', U'A'},
      {U'Ι', U'I'},
      {U'Ρ', U'P'},
      {U'ο', U'o'},  // Greek
      {U'‐', U'-'},
      {U'‑', U'‐'},
      {0x00A0, U' '},
      {0x2007, U' '},  // breaks, spaces
      {0x2126, U'Ω'},
      {0x212B, U'Å'},  // singletons
      // A letter whose skeleton is of another case or has a dot it lacks looks like none.
      {U'З', std::nullopt},
      {U'Ь', std::nullopt},
      {U'ι', std::nullopt},
      {U'г', std::nullopt},
      // Latin letters and digits are themselves.
      {U'A', std::nullopt},
      {U'ı', std::nullopt},
      {U'0', std::nullopt},
      {U'²', std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lookAlikeOf(c.character), c.alike) << std::hex << static_cast<unsigned>(c.character);
  }
}

TEST(LookAlikes, TheyAreFoundEitherWayAndTheUsersClassesComeFirstTheirLastFirst) {
  // The Latin A looks like the Cyrillic А and the Greek Α; the Cyrillic А like the Latin A.
  EXPECT_EQ(LookAlikes({}).of(U'A'), (std::vector<char32_t>{U'Α', U'А'}));
  EXPECT_EQ(LookAlikes({}).of(U'А'), (std::vector<char32_t>{U'A', U'Α'}));
  // Two that look like the same third: the Greek Α and the Cyrillic А.
  const std::vector<char32_t> greek = LookAlikes({}).of(U'Α');
  EXPECT_EQ(greek, (std::vector<char32_t>{U'A', U'А'}));
  // A look-alike's own look-alike: the no-break hyphen is the hyphen, which is the hyphen-minus;
  // then the other dashes like it.
  EXPECT_EQ(LookAlikes({}).of(U'‑'), (std::vector<char32_t>{U'‐', U'-', U'‒', U'–', U'⁃', U'−'}));
  const LookAlikes user({{0x2295, U'+', 0x2A01}, {U'À', U'A'}});
  EXPECT_EQ(user.of(0x2295), (std::vector<char32_t>{0x2A01, U'+'}));
  EXPECT_EQ(user.of(U'+'), (std::vector<char32_t>{0x2A01, 0x2295}));
  EXPECT_EQ(user.of(U'À'), std::vector<char32_t>{U'A'});
  EXPECT_TRUE(user.of(U'#').empty());
}

}  // namespace
}  // namespace korvane::fonts
