#include "view/png/png_sheet.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "conversion/font_layouts.h"
#include "toolkit/failures/tool_failure.h"
#include "view/png/title_font.h"
#include "view/view_runner.h"

namespace korvane::view {
namespace {

using testing::cpfFont;

// An image read back, in 8-bit RGB, row after row from the top, three bytes a pixel.
struct RgbImage {
  std::size_t width = 0;
  std::size_t height = 0;
  std::vector<std::uint8_t> pixels;
};

// A PNG file read back with libpng, as 8-bit RGB.
RgbImage readPng(const std::filesystem::path& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
    ADD_FAILURE() << "not a PNG: " << png.message;
    return {};
  }
  png.format = PNG_FORMAT_RGB;
  RgbImage image{png.width, png.height, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(png))};
  if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) {
    ADD_FAILURE() << "unreadable PNG: " << png.message;
  }
  return image;
}

Rgb pixelAt(const RgbImage& image, std::size_t x, std::size_t y) {
  const std::uint8_t* pixel = image.pixels.data() + 3 * (y * image.width + x);
  return {pixel[0], pixel[1], pixel[2]};
}

// What a pixel of a label is: a digit's pixel k x k, one digit every 4k pixels.
bool labelled(std::size_t value, std::size_t digits, std::size_t x, std::size_t y, std::size_t k) {
  const std::size_t d = x / (4 * k);
  const std::size_t px = x / k % 4;
  if (d >= digits || px >= 3 || y / k >= 5) return false;
  return digitPixel(static_cast<unsigned>(value >> (4 * (digits - 1 - d)) & 0xF), px, y / k);
}

// What a pixel of the title's text is: a character's pixel t x t, one every 6t pixels.
bool lettered(const std::string& line, std::size_t x, std::size_t y, std::size_t t) {
  const std::size_t i = x / (6 * t);
  const std::size_t px = x / t % 6;
  if (i >= line.size() || px >= 5 || y / t >= 7) return false;
  return titlePixel(line[i], px, y / t);
}

// What a sheet is drawn of.
struct Sheet {
  std::vector<ViewLetter> letters;
  std::vector<std::optional<char32_t>> characters;  // none: no strip under the letters
  std::vector<std::string> title;
  std::size_t first = 0;
};

// What every pixel of the image must be, worked out afresh: the title at half the scale, the
// labels of the columns and rows, each letter's pixels k x k in its cell, 16 cells to a row,
// 2k between cells, the labels of the characters under them, a margin of k round it all.
void expectSheet(const RgbImage& image, const Sheet& sheet, std::size_t k, std::size_t digits) {
  const std::size_t t = (k + 1) / 2;
  const std::size_t count = sheet.letters.size();
  const std::size_t columns = std::min<std::size_t>(count, 16);
  const std::size_t rows = (count + columns - 1) / columns;
  std::size_t lines = 0;
  for (const auto& character : sheet.characters) {
    if (character) lines = std::max<std::size_t>(lines, *character > 0xFFFF ? 3 : 2);
  }
  const std::size_t strip = lines == 0 ? 0 : k * (1 + 6 * lines);
  const std::size_t labelsTop = k + sheet.title.size() * 9 * t;
  const std::size_t top = labelsTop + 7 * k;
  const std::size_t left = k * (4 * digits + 2);
  std::size_t titleWidth = 0;
  for (const std::string& line : sheet.title)
    titleWidth = std::max(titleWidth, line.size() * 6 * t);
  ASSERT_EQ(image.width, std::max(left + columns * 10 * k - k, titleWidth + 2 * k));
  ASSERT_EQ(image.height, top + rows * (18 * k + strip) - k);
  std::size_t wrong = 0;
  for (std::size_t y = 0; y < image.height; ++y) {
    for (std::size_t x = 0; x < image.width; ++x) {
      SheetColour expected = gridLine;
      const std::size_t column = x < left ? 0 : (x - left) / (10 * k);
      const std::size_t cellX = x < left ? 0 : (x - left) % (10 * k);
      if (y < labelsTop) {
        const std::size_t line = (y - std::min(y, k)) / (9 * t);
        if (x >= k && y >= k && line < sheet.title.size() &&
            lettered(sheet.title[line], x - k, (y - k) % (9 * t), t)) {
          expected = setPixel;
        }
      } else if (y < top) {
        const std::size_t at = left + column * 10 * k + (8 * k - 3 * k) / 2;
        if (column < columns && x >= at && labelled(column, 1, x - at, y - labelsTop, k)) {
          expected = setPixel;
        }
      } else if (x < left) {
        const std::size_t row = (y - top) / (18 * k + strip);
        const std::size_t inRow = (y - top) % (18 * k + strip);
        if (x >= k && row < rows &&
            labelled(sheet.first + row * columns, digits, x - k, inRow, k)) {
          expected = setPixel;
        }
      } else {
        const std::size_t cellY = (y - top) % (18 * k + strip);
        const std::size_t index = (y - top) / (18 * k + strip) * columns + column;
        if (column < columns && index < count && cellX < 8 * k && cellY < 16 * k) {
          const ViewLetter& letter = sheet.letters[index];
          expected = !letter.refusal.empty()                       ? refusedLetter
                     : pixelSet(letter.rows, cellY / k, cellX / k) ? setPixel
                                                                   : clearPixel;
        } else if (column < columns && index < count && cellY >= 17 * k && cellY < 16 * k + strip &&
                   cellX >= k / 2 && index < sheet.characters.size() && sheet.characters[index]) {
          // Two digits a line, centred under the cell, the highest byte first.
          const std::size_t line = (cellY - 17 * k) / (6 * k);
          const std::size_t byte = *sheet.characters[index] >> (8 * (lines - 1 - line)) & 0xFF;
          if (labelled(byte, 2, cellX - k / 2, (cellY - 17 * k) % (6 * k), k)) expected = setPixel;
        }
      }
      if (!(pixelAt(image, x, y) == sheetPalette[expected]) && ++wrong < 5) {
        ADD_FAILURE() << "scale " << k << ", pixel " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(wrong, 0u);
}

std::vector<LetterBitmap> mixedLetters(std::size_t count) {
  std::vector<LetterBitmap> letters(count);
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t row = 0; row < 16; ++row) {
      letters[i][row] = static_cast<std::uint8_t>(i * 37 + row * 11 + (row & i));
    }
  }
  return letters;
}

TEST(PngSheet, TheImageReadBackHoldsExactlyTheLettersBitsTheLabelsAndTheTitle) {
  testing::ScratchDir dir;
  const FontFile file = FontFile::inMemory("f", cpfFont(mixedLetters(257)));
  const ViewFont font = ViewFont::load(file, FontKind::cpf);
  const std::vector<std::string> title = {"f.cpf", "CPF, no code page named: 257 letters",
                                          "the printable ASCII: !\"#$%&'()*+,-./0123456789:;<=>?@",
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`",
                                          "abcdefghijklmnopqrstuvwxyz{|}~"};
  for (int k : {1, 3, 4}) {
    writePng(dir / "sheet.png", font, {0, 256}, k, title);
    expectSheet(readPng(dir / "sheet.png"), {font.letters(0, 257), {}, title},
                static_cast<std::size_t>(k), 3);
  }
  // A range: the rows are labelled from its first letter; fewer than a row make a narrow image,
  // as wide as its title where that is wider.
  writePng(dir / "range.png", font, {0x41, 0x5A}, 2);
  expectSheet(readPng(dir / "range.png"), {font.letters(0x41, 26), {}, {}, 0x41}, 2, 2);
  writePng(dir / "few.png", font, {3, 7}, 1, {"a title wider than five letters"});
  expectSheet(readPng(dir / "few.png"),
              {font.letters(3, 5), {}, {"a title wider than five letters"}, 3}, 1, 2);

  // A refused PFN letter is a pale cell.
  std::string pfn = testing::pfnFont(mixedLetters(3));
  pfn[layout::pfnLetterOffset(1) + 5] = '%';
  const FontFile pfnFile = FontFile::inMemory("p", pfn);
  const ViewFont refused = ViewFont::load(pfnFile, FontKind::pfn);
  writePng(dir / "refused.png", refused, {0, 2}, 2);
  expectSheet(readPng(dir / "refused.png"), {refused.letters(0, 3), {}, {}, 0}, 2, 2);
}

TEST(PngSheet, EachLettersCharacterIsLabelledUnderItsCellApartFromItsNeighbours) {
  testing::ScratchDir dir;
  const FontFile file = FontFile::inMemory("f", cpfFont(mixedLetters(20)));
  ViewFont font = ViewFont::load(file, FontKind::cpf);
  // The first plane's characters take two lines, the high byte over the low; beyond it, three.
  font.characters = {U'A', U'\u263A', std::nullopt, U'\u00E9'};
  for (const int k : {1, 3}) {
    writePng(dir / "bmp.png", font, {0, 19}, k);
    expectSheet(readPng(dir / "bmp.png"), {font.letters(0, 20), font.characters, {}, 0},
                static_cast<std::size_t>(k), 2);
  }
  font.characters.push_back(U'\U0001F600');
  writePng(dir / "astral.png", font, {1, 4}, 2);
  expectSheet(readPng(dir / "astral.png"),
              {font.letters(1, 4), {font.characters.begin() + 1, font.characters.end()}, {}, 1}, 2,
              2);

  // Two neighbours' labels stand three times as far apart as a label's own two digits.
  for (const std::size_t k : {1u, 3u, 6u}) {
    const SheetGeometry g = sheetGeometry(0, 2, k, U'\u263A');
    const std::size_t labelWidth = 7 * k;
    EXPECT_GE(g.characterLabel(1, 0).x - (g.characterLabel(0, 0).x + labelWidth), 3 * k);
  }
}

// The image's texts, by keyword.
std::map<std::string, std::string> pngTexts(const std::filesystem::path& path) {
  std::map<std::string, std::string> texts;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return texts;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_read_info(png, info);
    png_textp text = nullptr;
    const int count = png_get_text(png, info, &text, nullptr);
    for (int i = 0; i < count; ++i)
      texts[text[i].key] = std::string(text[i].text, text[i].itxt_length + text[i].text_length);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return texts;
}

TEST(PngSheet, TheImageCarriesItsTitleAndTheGeometryToFindItsCellsBy) {
  testing::ScratchDir dir;
  const FontFile file = FontFile::inMemory("f", cpfFont(mixedLetters(40)));
  ViewFont font = ViewFont::load(file, FontKind::cpf);
  font.characters = {U'A', U'\U0001F600'};
  const std::vector<std::string> title = sheetTitle("/fonts/f.cpf", font, {2, 39}, "CP437");
  EXPECT_EQ(title, (std::vector<std::string>{
                       "/fonts/f.cpf", "CPF, code page CP437: letters 02 to 27 of 40",
                       "left: a row's first letter; top: what its column adds (hex)"}));
  writePng(dir / "f.png", font, {0, 39}, 5,
           sheetTitle("f\xC3\xA9.cpf", font, {0, 39}, std::nullopt));
  const std::map<std::string, std::string> texts = pngTexts(dir / "f.png");
  ASSERT_EQ(texts.count(titleKeyword), 1u);
  EXPECT_EQ(texts.at(titleKeyword),
            "f??.cpf\nCPF, no code page named: letters 00 to 27 of 40\n"
            "left: a row's first letter; top: what its column adds (hex)\n"
            "under each letter: its code point, a byte a line, highest first");
  ASSERT_EQ(texts.count(geometryKeyword), 1u);
  const std::optional<SheetGeometry> read = geometryOfWords(texts.at(geometryKeyword));
  ASSERT_TRUE(read);
  const RgbImage image = readPng(dir / "f.png");
  EXPECT_EQ(read->width, image.width);
  EXPECT_EQ(read->height, image.height);
  // The geometry that the words give back finds each cell where the letter was painted.
  const ViewLetter letter = font.letter(37);
  const PixelPoint at = read->cell(37);
  for (std::size_t y = 0; y < 16; ++y) {
    for (std::size_t x = 0; x < 8; ++x) {
      EXPECT_EQ(pixelAt(image, at.x + 5 * x + 4, at.y + 5 * y),
                sheetPalette[pixelSet(letter.rows, y, x) ? setPixel : clearPixel]);
    }
  }
  for (const std::string_view words :
       {"", "first=0", "first=0 letters=1 scale=0 character-lines=0 title-lines=0 title-columns=0",
        "first=0 letters=1 scale=1 character-lines=2 title-lines=0 title-columns=x",
        "first=0 letters=1 scale=1 character-lines=2 title-lines=0 title-columns=1 more=2"}) {
    EXPECT_FALSE(geometryOfWords(words)) << words;
  }
}

void expectFailure(const std::filesystem::path& name, const ViewFont& font, LetterRange range,
                   int scale, const std::string& message) {
  try {
    writePng(name, font, range, scale);
    ADD_FAILURE() << "written: " << name;
  } catch (const toolkit::ToolFailure& failure) {
    EXPECT_EQ(failure.message, message);
  }
}

TEST(PngSheet, WhatCannotBeDrawnOrWrittenIsAFailureNamingTheCause) {
  testing::ScratchDir dir;
  const FontFile one = FontFile::inMemory("f", cpfFont(mixedLetters(1)));
  const ViewFont font = ViewFont::load(one, FontKind::cpf);
  expectFailure(dir / "no-such-dir" / "a.png", font, {0, 0}, 1,
                (dir / "no-such-dir" / "a.png").string() + ": No such file or directory");
  expectFailure(dir.path(), font, {0, 0}, 1, dir.path().string() + ": Is a directory");
  expectFailure("/dev/full", font, {0, 0}, 1, "/dev/full: No space left on device");

  const FontFile header = FontFile::inMemory("h", testing::testHeader);
  expectFailure(dir / "none.png", ViewFont::load(header, FontKind::cpf), {0, 0}, 1,
                "no letters to draw: the file holds its header only");
  EXPECT_FALSE(std::filesystem::exists(dir / "none.png"));

  // At scale 16 a row of letters is 288 pixels apart from the next, the margins over the first
  // and under the last 128 and 16 high: 3,471 rows fit in the 1,000,000 pixels a side that PNG
  // readers take, 3,472 do not, and are refused before anything is written.
  const FontFile large =
      FontFile::inMemory("l", testing::testHeader + std::string((3471 * 16 + 1) * 16, 'x'));
  const ViewFont big = ViewFont::load(large, FontKind::cpf);
  EXPECT_EQ(sheetGeometry(0, 3471 * 16, 16).height, 999760u);
  expectFailure(dir / "big.png", big, {0, 3471 * 16}, 16,
                (dir / "big.png").string() +
                    ": an image of 2832 x 1000048 pixels is beyond the 1000000 pixels a side that "
                    "PNG readers take: ask for fewer letters with --letter, or a smaller --scale");
  EXPECT_FALSE(std::filesystem::exists(dir / "big.png"));
}

TEST(PngSheet, AFailedWriteLeavesTheOldImageAsItWas) {
  testing::ScratchDir dir;
  std::filesystem::create_directory(dir / "small");
  if (mount("tmpfs", (dir / "small").c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
  }
  const auto image = dir / "small" / "sheet.png";
  const FontFile small = FontFile::inMemory("s", cpfFont(mixedLetters(2)));
  writePng(image, ViewFont::load(small, FontKind::cpf), {0, 1}, 1);
  const std::string old = testing::readFile(image);
  // 4,000 varied letters at scale 16 compress to far more than the 64 KiB the disk holds.
  const FontFile large = FontFile::inMemory("l", cpfFont(mixedLetters(4000)));
  expectFailure(image, ViewFont::load(large, FontKind::cpf), {0, 3999}, 16,
                image.string() + ": No space left on device");
  EXPECT_EQ(testing::readFile(image), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "small"),
                          std::filesystem::directory_iterator()),
            1);  // nothing left beside it
  umount((dir / "small").c_str());
}

}  // namespace
}  // namespace korvane::view
