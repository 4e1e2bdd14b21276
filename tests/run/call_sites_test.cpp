// The address in the report of every place of the conversion that can fail, pinned as the
// report shows it: one in-process run that fails there, each.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "conversion/converter_program.h"
#include "support/console/scripted_console.h"
#include "support/file_system/faulty_host.h"
#include "support/reference.h"
#include "support/runs/whole_run.h"

namespace korvane {
namespace {

using testing::FaultyHost;
using testing::HostCall;
using testing::ScratchDir;
using testing::writeFile;

struct Fault {
  HostCall call;
  int error;
  int after;  // calls of that kind that go through first
};

std::string reportOf(const std::string& answers, const std::vector<Fault>& faults) {
  ScratchDir dir;
  writeFile(dir / "FONT.PFN", testing::headerOf("HEADER789") + std::string(128 * 3, '1'));
  writeFile(dir / "BAD.PFN", testing::headerOf("HEADER789") + std::string(128, '9'));
  FaultyHost host(dir.path());
  for (const Fault& fault : faults) host.failCall(fault.call, fault.error, fault.after);
  testing::ScriptedConsoleHost console(answers);
  testing::ScriptedKeyboard keyboard;
  runConverter(console, keyboard, host);
  // The reports, each after the dialog's last line.
  const std::size_t dialogEnd = console.output.find("\r\n\r\n", console.output.find("New file"));
  return dialogEnd == std::string::npos ? console.output : console.output.substr(dialogEnd);
}

std::string line(const std::string& message, const std::string& address) {
  return "\r\n" + message + " in module KORVANE  at address " + address + "\r\n";
}

TEST(CallSites, EachPlaceThatFailsHasItsOwnAddress) {
  const std::string names = "font.pfn\r\nout.cpf\r\n";
  const std::string io = "Device I/O error";
  const std::string record = "Bad record number";
  struct Case {
    std::string answers;
    std::vector<Fault> faults;
    std::string reports;
  };
  // clang-format off
  const Case cases[] = {
      {"",                       {},                        line("Input past end of file", "0011:0001")},
      {"font.pfn\r\n",           {},                        line("Input past end of file", "0011:0002")},
      {"fo+o\r\nout.cpf\r\n",    {},                        line("Bad file name", "0012:0001")},
      {names,                    {{HostCall::size, EIO, 0}},  line(record, "0012:0002")},
      {names,                    {{HostCall::read, EIO, 0}},  line(io, "0012:0003")},
      {names,                    {{HostCall::read, EIO, 1}},  line(io, "0012:0004")},
      {names,                    {{HostCall::size, EIO, 1}},  line(record, "0012:0005")},
      {names,                    {{HostCall::close, EIO, 0}}, line(io, "0012:0006")},
      {"font.pfn\r\nfo+o\r\n",   {},                        line("Bad file name", "0013:0001")},
      {names,                    {{HostCall::write, EIO, 0}}, line(io, "0013:0002")},
      {"bad.pfn\r\nout.cpf\r\n", {},                        line("Illegal function call", "0013:0003")},
      {names,                    {{HostCall::write, EIO, 1}}, line(io, "0013:0004")},
      {names,                    {{HostCall::close, EIO, 1}}, line(io, "0013:0005")},
      // The target left open by a failed write, and its closing at the end fails too.
      {names, {{HostCall::write, EIO, 1}, {HostCall::close, EIO, 1}},
       line(io, "0013:0004") + line(io, "0010:0001")},
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::string reports = reportOf(c.answers, c.faults);
    EXPECT_TRUE(reports.ends_with(c.reports)) << c.reports << "\nbut the run ended\n" << reports;
  }
}

}  // namespace
}  // namespace korvane
