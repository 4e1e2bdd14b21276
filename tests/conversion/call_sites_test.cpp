#include "conversion/call_sites.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "errors/program_end.h"
#include "errors/runtime_error.h"

namespace korvane {
namespace {

// The address that a report shows for each place that can fail. Users and their scripts read
// these, so every one stays as it is, and no two places share one.
TEST(CallSitesTest, EveryPlaceKeepsAnAddressOfItsOwn) {
  struct Case {
    std::string_view what;
    Location site;
    std::string_view address;
  } cases[] = {
      {"endHook", endHookSite, "0010:0001"},
      {"outsideFailure", outsideFailureSite, "0010:0002"},
      {"askSourceName", site::askSourceName, "0011:0001"},
      {"askTargetName", site::askTargetName, "0011:0002"},
      {"openSource", site::openSource, "0012:0001"},
      {"sizeSource", site::sizeSource, "0012:0002"},
      {"readHeader", site::readHeader, "0012:0003"},
      {"readLetter", site::readLetter, "0012:0004"},
      {"sizeForNextLetter", site::sizeForNextLetter, "0012:0005"},
      {"closeSource", site::closeSource, "0012:0006"},
      {"openTarget", site::openTarget, "0013:0001"},
      {"writeHeader", site::writeHeader, "0013:0002"},
      {"packTargetLetter", site::packTargetLetter, "0013:0003"},
      {"writeLetter", site::writeLetter, "0013:0004"},
      {"closeTarget", site::closeTarget, "0013:0005"},
  };
  std::set<std::pair<std::uint16_t, std::uint16_t>> seen;
  for (const Case& c : cases) {
    const RuntimeError error{numberOf(ErrorNumber::diskFull), c.site};
    EXPECT_EQ(reportLine(error).text(),
              "Disk full in module KORVANE  at address " + std::string(c.address))
        << c.what;
    EXPECT_TRUE(seen.emplace(c.site.segment, c.site.offset).second) << c.what;
  }
}

}  // namespace
}  // namespace korvane
