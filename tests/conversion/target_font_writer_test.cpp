/*
 * Checks the bytes that writing a font leaves on disk: the header, 16 packed bytes for each letter
 * counted, and one more letter of zeros. Files that exist beforehand show that the writer goes
 * over old content in place without cutting it to length. A letter that cannot be packed ends the
 * writing with its error, and what was written before it stays.
 */
#include "conversion/target_font_writer.h"

#include <gtest/gtest.h>

#include "conversion/font_layouts.h"
#include "support/file_system/faulty_host.h"
#include "support/places.h"
#include "support/raised.h"
#include "support/reference.h"
#include "support/runs/whole_run.h"

namespace korvane {
namespace {

using testing::testPlace;

using layout::cpfLetterLength;
using layout::cpfLetterOffset;
using layout::headerLength;
using testing::FaultyHost;
using testing::headerOf;
using testing::readFile;
using testing::ScratchDir;
using testing::writeFile;

// Slots past the given letters stay empty, and an empty text packs to 16 zero bytes.
SourceFont fontOf(const std::string& header, const std::vector<std::string>& letters) {
  SourceFont font;
  font.header = header;
  for (std::size_t i = 0; i < letters.size(); ++i) font.letters[i] = letters[i];
  font.letterCount = static_cast<int>(letters.size());
  return font;
}

std::string zeros(std::size_t count) { return std::string(count, '\0'); }

class TargetFontWriterTest : public ::testing::Test {
 protected:
  ScratchDir dir;
  FaultyHost host{dir.path()};
  FileTable files{host};
};

TEST_F(TargetFontWriterTest, WritesTheHeaderAndOneLetterMoreThanTheCount) {
  // The last two runs of 16 zeros expected below are the third letter, all "0", and the extra one.
  const SourceFont font =
      fontOf(headerOf("HEADER789"),
             {std::string(128, '1'), std::string(127, '0') + "1", std::string(128, '0')});
  writeTargetFont(files, "font.cpf", font);
  EXPECT_EQ(files.file(FileNumber{1}), nullptr);
  EXPECT_EQ(readFile(dir / "FONT.CPF"), headerOf("HEADER789") + std::string(16, '\xFF') +
                                            zeros(15) + "\x01" + zeros(16) + zeros(16));
}

TEST_F(TargetFontWriterTest, AnEmptySourceWritesOneZeroLetterAfterTheHeadersPlace) {
  writeTargetFont(files, "font.cpf", SourceFont{});
  EXPECT_EQ(readFile(dir / "FONT.CPF"), zeros(cpfLetterOffset(1)));
  const std::size_t oldLength = cpfLetterOffset(1) + 5;
  // Filling the old file with "x" tells skipped bytes from written ones: an empty header leaves
  // its place alone, and the 5 bytes past the letter survive.
  writeFile(dir / "FONT.CPF", std::string(oldLength, 'x'));
  writeTargetFont(files, "font.cpf", SourceFont{});
  EXPECT_EQ(readFile(dir / "FONT.CPF"),
            std::string(headerLength, 'x') + zeros(cpfLetterLength) + std::string(5, 'x'));
}

TEST_F(TargetFontWriterTest, ALetterThatFailsLeavesWhatCameBefore) {
  struct Case {
    std::string badLetter;
    int number;
  } cases[] = {
      {std::string(64, '0') + "%" + std::string(63, '0'), 13},
      {std::string(32, '9') + std::string(96, '0'), 5},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh 100 bytes, so "x" right after the first letter shows that
    // neither the bad letter nor the good third one was written.
    writeFile(dir / "FONT.CPF", std::string(100, 'x'));
    const SourceFont font =
        fontOf(headerOf("HEADER789"), {std::string(128, '1'), c.badLetter, std::string(128, '1')});
    EXPECT_EQ(testing::raisedNumber([&] { writeTargetFont(files, "font.cpf", font); }), c.number);
    files.closeFiles({}, testPlace);  // what the end does
    EXPECT_EQ(readFile(dir / "FONT.CPF"), headerOf("HEADER789") + std::string(16, '\xFF') +
                                              std::string(100 - cpfLetterOffset(1), 'x'));
  }
}

}  // namespace
}  // namespace korvane
