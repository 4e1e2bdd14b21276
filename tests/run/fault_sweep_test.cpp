// Whole conversions in process over a host that fails one call: the k-th host call of a clean
// run, for every k, with each kind of refusal that the file table sorts, and with transfers that
// move fewer bytes than asked. Whatever fails, a run either ends as the clean run did, or it
// reports exactly one error, leaves no file open and makes no file that the clean run did not.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "console/console.h"
#include "conversion/conversion_run.h"
#include "errors/program_end.h"
#include "files/file_table.h"
#include "support/faulty_host.h"
#include "support/places.h"
#include "support/scripted_console.h"
#include "support/whole_run.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testing::FaultyHost;
using testing::readFile;
using testing::ScratchDir;
using testing::writeFile;

const std::string answers = "font.pfn\r\nout.cpf\r\n";
const std::string dialog =
    "\r\nKORVANE ver.1.0\r\n\r\nOld file  : font.pfn\r\nNew file  : out.cpf\r\n";
const std::string reportStart = " in module KORVANE  at address ";

// One errno for each condition of the host that the file table tells apart.
const int refusals[] = {ENOENT,    ENOTDIR, EACCES, EBUSY, EROFS,     EISDIR,
                        EMFILE,    ENOSPC,  EIO,    ENXIO, ENOMEDIUM, EMEDIUMTYPE,
                        ETIMEDOUT, ENOMEM,  EINVAL, EINTR, EBADF};

struct Outcome {
  std::string output;
  std::map<std::string, std::string> files;  // every file left in the directory, by name
  bool allClosed = false;
  std::size_t calls = 0;
};

// What the directory holds before each run: the source, and perhaps an old target whose name
// differs in case.
struct Scenario {
  std::string what;
  std::string oldTarget;  // none when empty
};

void prepare(const fs::path& dir, const Scenario& scenario) {
  for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
  std::string source = "HEADER789";
  for (int i = 0; i < 7 * 128 + 50; ++i) source += (i * 7 % 5 < 2) ? '1' : '0';
  writeFile(dir / "font.pfn", source);
  if (!scenario.oldTarget.empty()) writeFile(dir / "Out.Cpf", scenario.oldTarget);
}

Outcome run(const fs::path& dir, const Scenario& scenario, std::size_t failing, int error,
            bool shorten) {
  prepare(dir, scenario);
  FaultyHost host(dir);
  if (shorten) {
    host.shortenCallNumber(failing);
  } else {
    host.failCallNumber(failing, error);
  }
  testing::ScriptedConsoleHost consoleHost(answers);
  testing::ScriptedKeyboard keyboard;
  Console console(consoleHost, keyboard);
  FileTable files(host);
  ProgramEnd end(console);
  end.addEndHook([&] { files.closeFiles({}, testing::testPlace); });
  ConversionRun conversion(console, files);
  EXPECT_EQ(end.run([&] { conversion.run(); }), 0);

  Outcome outcome;
  outcome.output = consoleHost.output;
  for (const auto& entry : fs::directory_iterator(dir)) {
    outcome.files[entry.path().filename().string()] = readFile(entry.path());
  }
  outcome.allClosed = host.openHandles().empty();
  for (std::int16_t number = 1; number <= 255; ++number) {
    outcome.allClosed = outcome.allClosed && files.file(number) == nullptr;
  }
  outcome.calls = host.calls();
  return outcome;
}

// The run's output is the dialog and one report line after it.
bool endsInOneReport(const std::string& output) {
  if (!output.starts_with(dialog + "\r\n")) return false;
  const std::string rest = output.substr(dialog.size() + 2);
  const std::size_t at = rest.find(reportStart);
  return at != std::string::npos && at > 0 && rest.find(reportStart, at + 1) == std::string::npos &&
         rest.size() == at + reportStart.size() + 9 + 2 && rest.ends_with("\r\n") &&
         rest.substr(0, at).find('\r') == std::string::npos;
}

TEST(FaultSweep, EveryFailingHostCallEndsInTheCleanResultOrOneReport) {
  const Scenario scenarios[] = {
      {"a new target", ""},
      {"an old target", std::string(400, 'o')},
  };
  ScratchDir dir;
  for (const Scenario& scenario : scenarios) {
    const Outcome clean = run(dir.path(), scenario, 0, 0, false);
    ASSERT_TRUE(clean.output.starts_with(dialog + "\r\n  8 Letters converted")) << clean.output;
    ASSERT_TRUE(clean.allClosed);

    int failures = 0;
    // A failing call (error), or a short transfer (no error).
    auto check = [&](std::size_t k, int error) {
      const Outcome faulty = run(dir.path(), scenario, k, error, error == 0);
      if (faulty.output == clean.output && faulty.files == clean.files) return;
      bool sound = endsInOneReport(faulty.output) && faulty.allClosed;
      for (const auto& [name, bytes] : faulty.files) sound = sound && clean.files.contains(name);
      if (!sound && ++failures <= 10) {
        ADD_FAILURE() << scenario.what << ", call " << k << ": "
                      << (error == 0 ? "short transfer" : std::strerror(error)) << "\n"
                      << faulty.output << "\nfiles: " << faulty.files.size();
      }
    };
    for (std::size_t k = 1; k <= clean.calls; ++k) {
      for (int error : refusals) check(k, error);
      check(k, 0);
    }
    EXPECT_EQ(failures, 0) << scenario.what;
  }
}

}  // namespace
}  // namespace korvane
