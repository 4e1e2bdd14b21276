#include "files/form_path.h"

#include <gtest/gtest.h>

#include "support/places.h"
#include "support/raised.h"

namespace korvane {
namespace {

using testing::testPlace;

const DriveState fonts{'C', "FONTS"};

// The formed path, or the number of the error raised, as text.
std::string formed(std::string_view name, const DriveState& drives = fonts) {
  std::string path;
  const int raised = testing::raisedNumber([&] { path = formPath(name, drives, testPlace); });
  return raised != 0 ? std::to_string(raised) : path;
}

TEST(FormPath, FormsTheNamesOfTheTable) {
  struct Case {
    std::string_view name;
    std::string_view path;
  } cases[] = {
      {"font.pfn", "C:\\FONTS\\FONT.PFN"},
      {"verylongname", "C:\\FONTS\\VERYLONG.NAME"},
      {"abcdefghij", "C:\\FONTS\\ABCDEFGH.IJ"},
      {"fontfile1.pfn", "64"},
      {"a/b/../c.pfn", "C:\\FONTS\\A/C.PFN"},
      {"./x", "C:\\FONTS\\X"},
      {"..\\x", "C:\\X"},
      {"d:\\a\\..", "D:\\"},
      {"c:\\..", "64"},
      {"abc*.pfn", "64"},
      {"fo+o", "64"},
      {".pfn", "C:\\FONTS\\.PFN"},
  };
  for (const auto& c : cases) EXPECT_EQ(formed(c.name), c.path) << c.name;
}

TEST(FormPath, ResolvesDotComponents) {
  struct Case {
    std::string_view name;
    std::string_view path;
  } cases[] = {
      {".", "C:\\FONTS"},
      {"..", "C:\\"},
      {"a\\.", "C:\\FONTS\\A"},
      {"a\\..", "C:\\FONTS"},
      {"a/./b", "C:\\FONTS\\A/B"},
      {"\\a\\b\\..\\..\\c", "C:\\C"},
      {"..\\..", "64"},
      {"...", "64"},
      {"..x", "64"},
      {"a\\...\\b", "64"},
      {".a.b", "64"},
      {"a.b.c", "64"},
      {"c:\\.", "C:\\"},
      {"/x", "C:/X"},
  };
  for (const auto& c : cases) EXPECT_EQ(formed(c.name), c.path) << c.name;
}

TEST(FormPath, FoldsAndKeepsEightCharactersBeforeTheDot) {
  EXPECT_EQ(formed("Font.Pfn"), "C:\\FONTS\\FONT.PFN");
  EXPECT_EQ(formed("azby.zz"), "C:\\FONTS\\AZBY.ZZ");  // both ends of a to z
  EXPECT_EQ(formed("abcdefgh.ijklmnopq"), "C:\\FONTS\\ABCDEFGH.IJKLMNOPQ");
  EXPECT_EQ(formed("abcdefghi.j"), "64");  // the dot put in before "i" makes the typed one a second
  EXPECT_EQ(formed("abcdefghijkl\\mnopqrstu"), "C:\\FONTS\\ABCDEFGH.IJKL\\MNOPQRST.U");
  EXPECT_EQ(formed("lpt1"), "C:\\FONTS\\LPT1");
  EXPECT_EQ(formed("x~!@#$%^&()-_{}'`"), "C:\\FONTS\\X~!@#$%^.&()-_{}'`");
}

// Beside the folded path, the same path in the case the name was typed in: the current
// directory as the drive gives it, dot components and the eight-character rule applied alike.
TEST(FormPath, KeepsTheTypedCaseBesideTheFoldedPath) {
  const FormedPath path =
      formPathKeepingCase("a/Old/../VeryLongName\\x.Pfn", {'C', "Fonts"}, testPlace);
  EXPECT_EQ(path.folded, "C:\\Fonts\\A/VERYLONG.NAME\\X.PFN");
  EXPECT_EQ(path.asTyped, "C:\\Fonts\\a/VeryLong.Name\\x.Pfn");
  EXPECT_EQ(formPathKeepingCase("c:\\Dir\\.", fonts, testPlace).asTyped, "C:\\Dir");
}

TEST(FormPath, RefusesForbiddenCharacters) {
  for (char ch : std::string_view("\"+,:;<=>[]|\x01\x1F\x7F\x80\xFF", 16)) {
    EXPECT_EQ(formed(std::string("ab") + ch), "64") << int{ch};
  }
  EXPECT_EQ(formed(std::string("a\0b", 3)), "64");
  // Wildcards count only in the last component.
  EXPECT_EQ(formed("a?\\b"), "C:\\FONTS\\A?\\B");
  EXPECT_EQ(formed("a\\b?"), "64");
}

TEST(FormPath, TakesTheDriveAndItsCurrentDirectory) {
  EXPECT_EQ(formed("c:x"), "C:\\FONTS\\X");
  EXPECT_EQ(formed("C:\\x"), "C:\\X");
  EXPECT_EQ(formed("d:x"), "68");
  EXPECT_EQ(formed("x", DriveState{'C', std::nullopt}), "68");
  EXPECT_EQ(formed("\\x", DriveState{'C', std::nullopt}), "C:\\X");
  // The current directory is taken as the host gives it, not held to the name rules.
  EXPECT_EQ(formed("x", DriveState{'C', "tmp/Some.long.dir"}), "C:\\tmp/Some.long.dir\\X");
  EXPECT_EQ(formed("..\\x", DriveState{'C', "tmp/Some.long.dir"}), "C:\\tmp/X");
  EXPECT_EQ(formed("x", DriveState{'C', ""}), "C:\\X");
  EXPECT_EQ(formed("x", DriveState{'C', "A\\"}), "C:\\A\\X");
}

TEST(FormPath, CountsTheWholePathAgainstTheLimit) {
  // "C:\FONTS\" is 9 characters: 120 more make 129.
  std::string name;
  while (name.size() < 120) name += "abcdefgh\\";
  name.resize(120);
  ASSERT_NE(name.back(), '\\');
  EXPECT_EQ(formed(name).size(), 129u);
  EXPECT_EQ(formed(name + "x"), "64");
  // The dot put in counts too.
  EXPECT_EQ(formed(std::string(119, 'a')).size(), 129u);
  EXPECT_EQ(formed(std::string(120, 'a')), "64");
  EXPECT_EQ(formed("x", DriveState{'C', std::string(124, 'd')}).size(), 129u);
  EXPECT_EQ(formed("x", DriveState{'C', std::string(125, 'd')}), "64");
  EXPECT_EQ(formed("x", DriveState{'C', std::string(127, 'd')}), "64");
}

}  // namespace
}  // namespace korvane
