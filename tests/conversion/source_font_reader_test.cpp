/*
 * Checks that reading a source font splits the file into a header and up to 256 letters, the count
 * following from the file size. Files of chosen sizes are written to a scratch directory, read
 * through the file table and compared with the bytes that went in, and the same bytes are read
 * from memory too. What a short file lacks is expected as zeros. The last test also writes the
 * fonts it reads, since the converted file's size depends on the count.
 */
#include "conversion/source_font_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "conversion/font_layouts.h"
#include "conversion/target_font_writer.h"
#include "support/file_system/faulty_host.h"
#include "support/reference.h"
#include "support/runs/whole_run.h"

namespace korvane {
namespace {

using layout::headerLength;
using layout::pfnLetterLength;
using layout::pfnLetterOffset;
using testing::FaultyHost;
using testing::readFile;
using testing::ScratchDir;
using testing::writeFile;

// Bytes 0, 1, 2, … so that every byte tells where it came from.
std::string numbered(std::size_t size) {
  // Values run from 1 to 251 and never hit 0, so the zeros that fill up a cut-off header or letter
  // cannot pass for file content.
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 251 + 1);
  return bytes;
}

class SourceFontReaderTest : public ::testing::Test {
 protected:
  SourceFont readOfSize(std::size_t size) {
    writeFile(dir / "font.pfn", numbered(size));
    return readSourceFont(files, "font.pfn");
  }

  // The order matters: the host needs the directory's path and the table needs the host, and
  // destruction runs the other way, table first.
  ScratchDir dir;
  FaultyHost host{dir.path()};
  FileTable files{host};
};

TEST_F(SourceFontReaderTest, AnEmptyOrMissingFileHasNoLetters) {
  writeFile(dir / "empty.pfn", "");
  for (std::string_view name : {"empty.pfn", "missing.pfn"}) {
    SourceFont font = readSourceFont(files, name);
    EXPECT_TRUE(font.header.empty()) << name;
    EXPECT_EQ(font.letterCount, 0) << name;
    EXPECT_TRUE(font.letters[0].empty()) << name;
  }
  EXPECT_EQ(readFile(dir / "MISSING.PFN"), "");
  EXPECT_EQ(files.file(FileNumber{1}), nullptr);
}

TEST_F(SourceFontReaderTest, ReadsTheHeaderAndTheLettersTheSizeCovers) {
  struct Case {
    std::size_t size;
    int letterCount;
  } cases[] = {
      {1, 1},
      {headerLength - 1, 1},
      {headerLength, 1},
      {headerLength + 1, 1},
      {pfnLetterOffset(1), 1},
      {pfnLetterOffset(1) + 1, 2},
      {pfnLetterOffset(3), 3},
      {pfnLetterOffset(3) + 1, 4},
      {pfnLetterOffset(4) - 1, 4},
      {pfnLetterOffset(255) + 1, 256},
      {pfnLetterOffset(256), 256},
      {pfnLetterOffset(256) + 1, 256},
      {100000, 256},
  };
  for (const auto& c : cases) {
    SourceFont font = readOfSize(c.size);
    EXPECT_EQ(font.letterCount, c.letterCount) << c.size;
    EXPECT_EQ(files.file(FileNumber{1}), nullptr);
    // The added zeros keep each substr below within the text, even for a file of 1 byte, and
    // supply the fill expected after the file's end.
    const std::string bytes = numbered(c.size) + std::string(pfnLetterOffset(257), '\0');
    EXPECT_EQ(font.header, bytes.substr(0, headerLength)) << c.size;
    for (int i = 0; i < font.letterCount; ++i) {
      ASSERT_EQ(font.letters[static_cast<std::size_t>(i)],
                bytes.substr(pfnLetterOffset(static_cast<std::size_t>(i)), pfnLetterLength))
          << c.size << " letter " << i;
    }
    // At a count of 256 this reads index 256, so the letters must have room for at least 257
    // entries.
    EXPECT_TRUE(font.letters[static_cast<std::size_t>(font.letterCount)].empty()) << c.size;

    // The same content in memory reads as the file does.
    const SourceFont inMemory = sourceFontOf(numbered(c.size));
    EXPECT_EQ(inMemory.header, font.header) << c.size;
    EXPECT_EQ(inMemory.letterCount, font.letterCount) << c.size;
    EXPECT_EQ(inMemory.letters, font.letters) << c.size;
  }
  EXPECT_EQ(sourceFontOf("").letterCount, 0);
  EXPECT_TRUE(sourceFontOf("").header.empty());
}

// For every size S > 0 the count is min(256, max(1, ceil((S - header) / letter))), and the
// converted file holds the header and one packed letter more.
TEST_F(SourceFontReaderTest, TheLetterCountFollowsTheSize) {
  std::vector<std::size_t> sizes;
  for (std::size_t size = 1; size <= 700; ++size) sizes.push_back(size);
  std::mt19937 random(31);
  std::uniform_int_distribution<std::size_t> anySize(701, pfnLetterOffset(260));
  for (int i = 0; i < 150; ++i) sizes.push_back(anySize(random));
  for (std::size_t size :
       {pfnLetterOffset(256) - 1, pfnLetterOffset(256), pfnLetterOffset(256) + 1})
    sizes.push_back(size);

  for (std::size_t size : sizes) {
    // Only the size matters here, but the letters must also pack: numbered bytes would include 37,
    // the percent sign, which stops the writer with error 13.
    writeFile(dir / "font.pfn", std::string(size, '1'));
    // The writer leaves the tail of a longer old file in place, so a leftover from a larger font
    // would spoil the size check.
    std::filesystem::remove(dir / "FONT.CPF");
    SourceFont font = readSourceFont(files, "font.pfn");
    const int expected = testing::expectedLetterCount(size);
    ASSERT_EQ(font.letterCount, expected) << size;
    writeTargetFont(files, "font.cpf", font);
    ASSERT_EQ(std::filesystem::file_size(dir / "FONT.CPF"),
              layout::cpfLetterOffset(static_cast<std::size_t>(expected) + 1))
        << size;
  }
}

}  // namespace
}  // namespace korvane
