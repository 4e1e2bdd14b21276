#include "files/host/windows/windows_path_names.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(NamesReservedDevice, KnowsTheDeviceNamesWithOrWithoutAnExtension) {
  for (const char* name : {"CON", "con", "PRN", "AUX", "NUL", "NUL.TXT", "COM1", "COM9", "LPT1",
                           "lpt9.x", "CONIN$", "CONOUT$", "CLOCK$", "NUL .PFN", "AUX."}) {
    EXPECT_TRUE(namesReservedDevice(name)) << name;
  }
  // Near misses: the port digit must be a single 1 to 9, and ".NUL" has nothing before its dot.
  for (const char* name : {"CONS", "NULL", "COM", "COM0", "COM10", "LPT", "LPT0", "LPT1X", "XCON",
                           ".NUL", "", "FONT.PFN", "CON1"}) {
    EXPECT_FALSE(namesReservedDevice(name)) << name;
  }
}

TEST(WindowsPath, IsTheFormedPathButForADevicesName) {
  struct Case {
    const char* formed;
    const char* path;
  } cases[] = {
      {"C:\\FONTS\\FONT.PFN", "C:\\FONTS\\FONT.PFN"},
      {"C:\\FONTS\\A/C.PFN", "C:\\FONTS\\A/C.PFN"},
      {"C:\\", "C:\\"},
      {"C:\\CON\\FONT.PFN", "C:\\CON\\FONT.PFN"},  // only the last component opens a device
      {"C:\\FONTS\\CON", "\\\\?\\C:\\FONTS\\CON"},
      {"C:\\FONTS/A/NUL.TXT", "\\\\?\\C:\\FONTS\\A\\NUL.TXT"},
      {"D:\\LPT1", "\\\\?\\D:\\LPT1"},
  };
  // Windows does not turn slashes into backslashes after \\?\, so the prefixed cases expect
  // backslashes.
  for (const Case& c : cases) EXPECT_EQ(windowsPath(c.formed), c.path) << c.formed;
}

}  // namespace
}  // namespace korvane
