/*
 * Checks how a letter of 128 pixel characters becomes 16 bytes, from the weight of a single
 * character up to the whole letter. Each group of 32 characters is valued as a binary number, the
 * value is turned into bytes, most significant first, and those are set right-aligned in a
 * four-byte field. Fixed cases pin the bytes and the errors: 13 for a percent sign, 5 for a value
 * that needs a fifth byte. Random letters then hold the packer against a plain bit loop and
 * against the refusal check, which must refuse the same letters as the packer.
 */
#include "conversion/letter_packer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "support/places.h"
#include "support/raised.h"
#include "support/reference.h"

namespace korvane {
namespace {

using testing::hexBytes;
using testing::raisedError;
using testing::raisedNumber;
using testing::testPlace;

// A group of 32 "0" with "1" at the given 1-based characters.
std::string groupWithOnes(std::initializer_list<int> ones) {
  // Positions must be 1 to 32, since nothing checks the index. {8, 32} sets indexes 7 and 31,
  // worth 2^24 + 2^0, which packs to 01 00 00 01.
  std::string group(32, '0');
  for (int at : ones) group[static_cast<std::size_t>(at - 1)] = '1';
  return group;
}

std::string fieldHex(const std::array<char, 4>& field) {
  return hexBytes({field.data(), field.size()});
}

std::string packedHex(std::string_view letter) {
  PackedLetter packed = packLetter(letter, testPlace);
  return hexBytes({packed.data(), packed.size()});
}

TEST(DigitWeight, DigitsWeighTheirValueEveryOtherByteNothing) {
  for (char ch = '0'; ch <= '9'; ++ch) EXPECT_EQ(digitWeight(ch, testPlace), ch - '0');
  // Counting in an int lets the loop end after 255 and reach the bytes that are negative where
  // char is signed.
  for (int byte = 0; byte < 256; ++byte) {
    char ch = static_cast<char>(byte);
    if ((ch >= '0' && ch <= '9') || ch == '%') continue;
    EXPECT_EQ(digitWeight(ch, testPlace), 0) << byte;
  }
  EXPECT_EQ(raisedNumber([] { digitWeight('%', testPlace); }), 13);
}

TEST(PackGroup, FieldsOfTheExamples) {
  struct Case {
    std::string group;
    std::string field;
  } cases[] = {
      {std::string(32, '0'), "00 00 00 00"},
      {std::string(32, '1'), "FF FF FF FF"},
      {groupWithOnes({1}), "80 00 00 00"},
      {groupWithOnes({32}), "00 00 00 01"},
      {groupWithOnes({8, 32}), "01 00 00 01"},
      {groupWithOnes({16}), "00 01 00 00"},
      {"01111111011111110111111101111111", "7F 7F 7F 7F"},
      {"10000000111111111111111111111111", "80 FF FF FF"},
      {std::string("1 \0"
                   "1abcDE",
                   9) +
           "+-.,\x80\xFF" + std::string(13, ' ') + "\t\r\n1",
       "90 00 00 01"},
      {"", "00 00 00 00"},
  };
  // In the mixed case the ones stand at characters 1, 4 and 32 and all else weighs 0: 2^31 + 2^28
  // + 1 gives 90 00 00 01. Its literal is split after \0 so that the next 1 is not read as part of
  // the octal escape, and the length of 9 keeps the zero byte.
  for (const auto& c : cases) {
    EXPECT_EQ(fieldHex(packGroup(valueBytes(bitTextValue(c.group, testPlace)), testPlace)), c.field)
        << c.group;
  }
}

TEST(ValueBytes, KeepsZeroDigitsInsideAndAtTheEnd) {
  EXPECT_EQ(hexBytes(valueBytes(0)), "00");
  EXPECT_EQ(hexBytes(valueBytes(1)), "01");
  EXPECT_EQ(hexBytes(valueBytes(256)), "01 00");
  EXPECT_EQ(hexBytes(valueBytes(16777217)), "01 00 00 01");
  EXPECT_EQ(hexBytes(valueBytes(4294967296.0)), "01 00 00 00 00");
  // 32 nines are worth 9 x (2^32 - 1) = 38654705655, hex 8FFFFFFF7, which takes five bytes.
  EXPECT_EQ(hexBytes(valueBytes(9 * 4294967295.0)), "08 FF FF FF F7");
}

TEST(PackGroup, RefusesMoreThanFourBytes) {
  EXPECT_EQ(fieldHex(packGroup(std::string("\x12\x34", 2), testPlace)), "00 00 12 34");
  EXPECT_EQ(raisedNumber([] { packGroup(std::string(5, '\1'), testPlace); }), 5);
}

// A group cut short is still right-aligned: of 40 ones the last 8 form a group worth 255, which
// gives 00 00 00 FF and not FF 00 00 00.
TEST(PackLetter, PacksTheFourGroupsInOrder) {
  EXPECT_EQ(packedHex(""), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(packedHex(std::string(128, '1')), "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
  std::string letter =
      groupWithOnes({1}) + groupWithOnes({32}) + groupWithOnes({8, 32}) + groupWithOnes({16});
  EXPECT_EQ(packedHex(letter), "80 00 00 00 00 00 00 01 01 00 00 01 00 01 00 00");
  // A text shorter than 128 characters: the cut past its end is empty, the one across it short.
  EXPECT_EQ(packedHex(std::string(40, '1')), "FF FF FF FF 00 00 00 FF 00 00 00 00 00 00 00 00");
}

TEST(PackLetter, StopsOnAPercentOrAGroupTooLarge) {
  std::string nines = std::string(96, '0') + std::string(32, '9');
  EXPECT_EQ(raisedNumber([&] { packLetter(nines, testPlace); }), 5);
  std::string percent = std::string(127, '0') + "%";
  EXPECT_EQ(raisedNumber([&] { packLetter(percent, testPlace); }), 13);
  // The groups are all evaluated before the first is joined: the "%" in group 4 wins over the
  // oversized group 1.
  std::string both = std::string(32, '9') + std::string(95, '0') + "%";
  EXPECT_EQ(raisedNumber([&] { packLetter(both, testPlace); }), 13);
}

// Where packLetter stops: the first "%", else the character at which a group's worth, each
// character weighed by its place, reaches 2^32; and it refuses exactly those letters.
TEST(PackRefusal, NamesTheErrorAndTheCharacterThatStopsThePacker) {
  std::string exact = std::string(32, '0');  // 2^31 + 2 x 2^30 = 2^32 at its second character
  exact[0] = '1';
  exact[1] = '2';
  const std::string below(32, '1');  // 2^31 + 2^30 + ... + 1: one short of 2^32
  const struct {
    std::string text;
    std::optional<std::size_t> stop;
    int error;
  } cases[] = {
      {std::string(128, '1'), std::nullopt, 0},
      {std::string(96, '0') + below, std::nullopt, 0},
      {std::string(32, '0') + exact + std::string(64, '0'), 33, 5},
      {std::string(96, '0') + "2" + std::string(31, '0'), 96, 5},
      {std::string(32, '9') + std::string(95, '0') + "%", 127, 13},  // the "%" wins
      {"%", 0, 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<PackRefusal> refusal = packRefusal(c.text);
    EXPECT_EQ(raisedNumber([&] { packLetter(c.text, testPlace); }), c.error);
    ASSERT_EQ(refusal.has_value(), c.stop.has_value());
    if (!refusal) continue;
    // The position counts from 0 over the whole letter: with "1" and "2" at indexes 32 and 33, the
    // second group reaches 2^31 + 2 x 2^30 at 33.
    EXPECT_EQ(refusal->character, *c.stop);
    EXPECT_EQ(numberOf(refusal->error), c.error);
  }
  std::mt19937 random(20261225);
  std::uniform_int_distribution<int> digit(0, 31);  // "0" or "1" alike, now and then a "2"
  for (int round = 0; round < 2000; ++round) {
    std::string letter(128, '0');
    // Draws 0 to 14 give "0", 15 to 30 give "1" and 31 gives "2", about four twos a letter. A "2"
    // need not be refused: "02" is worth the same as "10".
    for (char& ch : letter) ch = static_cast<char>('0' + (digit(random) + 1) / 16);
    const int raised = raisedNumber([&] { packLetter(letter, testPlace); });
    const std::optional<PackRefusal> refusal = packRefusal(letter);
    ASSERT_EQ(refusal ? numberOf(refusal->error) : 0, raised) << letter;
  }
}

TEST(PackRefusal, ItsCauseInPlainWords) {
  // The second argument is the mark put around the percent sign; the text for a group too large
  // quotes nothing, so no mark appears there.
  EXPECT_EQ(refusalCause(ErrorNumber::typeMismatch, "'"), "a '%' among its pixel characters");
  EXPECT_EQ(refusalCause(ErrorNumber::illegalFunctionCall, "\""),
            "a row group of 32 pixel characters worth 2^32 or more");
}

TEST(PackLetter, ReportsTheCallersPlace) {
  constexpr Location caller{0x0A3, 0x5};
  const auto error = raisedError([&] { packLetter("%", caller); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->location, caller);
}

// For any text of "0" and "1", the packed letter is the text's bits taken eight at a time, the
// first character the most significant bit.
TEST(PackLetter, EqualsTheBitsReadEightAtATime) {
  std::mt19937 random(20261222);
  std::bernoulli_distribution bit(0.5);
  for (int round = 0; round < 2000; ++round) {
    std::string letter(128, '0');
    for (char& ch : letter) ch = bit(random) ? '1' : '0';
    PackedLetter expected{};
    // Only ones need setting, as the expected bytes start at zero. Index 9, for example, goes to
    // byte 1 with the mask 0x80 >> 1 = 0x40.
    for (std::size_t i = 0; i < 128; ++i) {
      if (letter[i] == '1')
        expected[i / 8] = static_cast<char>(expected[i / 8] | (0x80 >> (i % 8)));
    }
    ASSERT_EQ(packLetter(letter, testPlace), expected) << letter;
  }
}

}  // namespace
}  // namespace korvane
