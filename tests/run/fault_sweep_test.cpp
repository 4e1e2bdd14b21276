// A fault sweep over whole conversions in process: one clean run is counted call by call at the
// host file system, then the run is repeated failing its k-th call, for every k, with each kind
// of refusal the host can give, and with short transfers. Whatever failed, the run either comes
// out as the clean one did, or it stops with exactly one report, every file closed and no file
// left behind that the clean run did not make. A run that ends normally but differently is the
// fault this looks for: a failure passed off as success.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "console/console.h"
#include "conversion/conversion_run.h"
#include "errors/program_end.h"
#include "files/file_table.h"
#include "support/console/scripted_console.h"
#include "support/console/transcript.h"
#include "support/file_system/faulty_host.h"
#include "support/reference.h"
#include "support/runs/whole_run.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testing::FaultyHost;
using testing::HostCall;
using testing::readFile;
using testing::ScratchDir;
using testing::writeFile;

// What the k-th call of a run does instead of its work.
struct Fault {
  enum class Kind { none, refuse, shorten } kind = Kind::none;
  std::size_t call = 0;  // 1 for the first call of the run
  int error = 0;         // for refuse
};

// Every file of a directory tree with its bytes, by path relative to the directory.
using Tree = std::map<std::string, std::string>;

Tree treeOf(const fs::path& dir) {
  Tree tree;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const std::string name = fs::relative(entry.path(), dir).string();
    tree[name] = entry.is_regular_file() ? readFile(entry.path()) : "<directory>";
  }
  return tree;
}

// A conversion as the sweep starts it: what stands in the directory, and the two answers.
struct Scenario {
  const char* what;
  Tree before;
  std::string answers;
};

struct Outcome {
  std::string output;
  Tree after;
  std::vector<HostCall> calls;  // of the run, in their order
  bool allClosed = false;
};

Outcome runOnce(const Scenario& scenario, Fault fault) {
  ScratchDir dir;
  for (const auto& [name, bytes] : scenario.before) {
    fs::create_directories((dir / name).parent_path());
    writeFile(dir / name, bytes);
  }
  Outcome outcome;
  FaultyHost host(dir.path());
  if (fault.kind == Fault::Kind::refuse) host.failCallNumber(fault.call, fault.error);
  if (fault.kind == Fault::Kind::shorten) host.shortenCallNumber(fault.call);
  {
    testing::ScriptedConsoleHost console(scenario.answers);
    testing::ScriptedKeyboard keyboard;
    Console dialog(console, keyboard);
    FileTable files(host);
    ProgramEnd end(dialog);
    end.addEndHook([&] { files.closeFiles({}, endHookSite); });
    ConversionRun conversion(dialog, files);
    EXPECT_EQ(end.run([&] { conversion.run(); }), 0);
    outcome.output = console.output;
    outcome.allClosed = host.openHandles().empty();
    for (std::int16_t number = 1; number <= 255; ++number) {
      outcome.allClosed = outcome.allClosed && files.file(FileNumber{number}) == nullptr;
    }
  }
  outcome.after = treeOf(dir.path());
  outcome.calls = host.callLog();
  return outcome;
}

// The refusals the host can give, each kind of cause once, and some it is not expected to.
const std::vector<int> refusals = {
    ENOENT,      ENOTDIR,   EACCES, EPERM,  ETXTBSY, EBUSY,     EAGAIN, EROFS,  EISDIR,
    EMFILE,      ENFILE,    ENOSPC, EDQUOT, EFBIG,   EIO,       ENXIO,  ENODEV, ENOMEDIUM,
    EMEDIUMTYPE, ETIMEDOUT, ENOMEM, EINVAL, ESPIPE,  EOVERFLOW, EINTR,  EBADF,  ELOOP};

const std::regex oneReport(
    "\r\n[A-Za-z/ -]+ in module KORVANE  at address [0-9A-F]{4}:[0-9A-F]{4}\r\n");

// The invariant of one spoiled run against the clean one; empty when it holds.
std::string broken(const Outcome& clean, const Outcome& spoiled, const std::string& dialog) {
  if (!spoiled.allClosed) return "a file was left open";
  if (spoiled.output == clean.output && spoiled.after == clean.after) return {};
  if (!spoiled.output.starts_with(dialog)) return "the dialog differs:\n" + spoiled.output;
  const std::string rest = spoiled.output.substr(dialog.size());
  if (!std::regex_match(rest, oneReport)) {
    return "ended without exactly one report, output after the dialog:\n" + rest;
  }
  for (const auto& [name, bytes] : spoiled.after) {
    if (!clean.after.contains(name)) return "left a file the clean run does not make: " + name;
  }
  return {};
}

std::string pixels(std::size_t count) {
  std::string text(count, '0');
  for (std::size_t i = 0; i < count; i += 3) text[i] = '1';
  return text;
}

TEST(FaultSweep, NoFailureOfTheHostPassesAsSuccess) {
  const std::string source = testing::headerOf("HEADER789") + pixels(128 * 3 + 40);
  const Scenario scenarios[] = {
      // The source found by a name that differs in case, a new target.
      {"listed source, new target", {{"Font.pfn", source}}, "font.pfn\r\nout.cpf\r\n"},
      // Exact names in a subdirectory; the target exists and is longer than what is written.
      {"exact names, old target",
       {{"SUB/FONT.PFN", source}, {"SUB/OUT.CPF", std::string(200, 'T')}},
       "sub\\FONT.PFN\r\nsub/out.cpf\r\n"},
      // An old target found by a name that differs in case.
      {"listed old target",
       {{"FONT.PFN", source}, {"Out.Cpf", std::string(400, 'o')}},
       "FONT.PFN\r\nout.cpf\r\n"},
  };
  const std::string dialogs[] = {testing::dialog("font.pfn", "out.cpf"),
                                 testing::dialog("sub\\FONT.PFN", "sub/out.cpf"),
                                 testing::dialog("FONT.PFN", "out.cpf")};

  for (std::size_t s = 0; s < std::size(scenarios); ++s) {
    const Scenario& scenario = scenarios[s];
    const Outcome clean = runOnce(scenario, {});
    ASSERT_EQ(clean.output, dialogs[s] + testing::countLines(4)) << scenario.what;
    ASSERT_TRUE(clean.allClosed) << scenario.what;
    ASSERT_GT(clean.calls.size(), 20u) << scenario.what;

    for (std::size_t call = 1; call <= clean.calls.size(); ++call) {
      const HostCall kind = clean.calls[call - 1];
      std::vector<Fault> faults;
      for (int error : refusals) faults.push_back({Fault::Kind::refuse, call, error});
      // Only a read or a write can come short.
      if (kind == HostCall::read || kind == HostCall::write) {
        faults.push_back({Fault::Kind::shorten, call, 0});
      }
      for (const Fault& fault : faults) {
        const Outcome spoiled = runOnce(scenario, fault);
        EXPECT_EQ(broken(clean, spoiled, dialogs[s]), "")
            << scenario.what << ", call " << call << " (" << testing::callName(kind) << "), "
            << (fault.kind == Fault::Kind::shorten ? "short transfer"
                                                   : strerrorname_np(fault.error));
      }
    }
  }
}

}  // namespace
}  // namespace korvane
