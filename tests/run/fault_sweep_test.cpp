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
#include <set>
#include <string>
#include <vector>

#include "console/console.h"
#include "conversion/conversion_run.h"
#include "errors/program_end.h"
#include "files/file_table.h"
#include "files/host/posix_host_file_system.h"
#include "support/scripted_console.h"
#include "support/whole_run.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::ScratchDir;
using testing::writeFile;

// What the k-th call of a run does instead of its work.
struct Fault {
  enum class Kind { none, refuse, shorten } kind = Kind::none;
  int call = 0;   // 1 for the first call of the run
  int error = 0;  // for refuse
};

// The real file system, with the scratch directory as the current one, counting its calls and
// spoiling the one that the fault names. It keeps track of the handles it gave out.
class SweepHost : public PosixHostFileSystem {
 public:
  SweepHost(fs::path currentDirectory, Fault fault)
      : currentDirectory_(std::move(currentDirectory)), fault_(fault) {}

  int calls() const { return calls_; }
  // The calls of the run by name, in their order.
  const std::vector<std::string>& log() const { return log_; }
  const std::set<int>& openHandles() const { return open_; }
  // Whether the fault met a call that can come short (a read or a write).
  bool shortened() const { return shortened_; }

  int openExisting(const std::string& path, HostAccess access, int& handle) override {
    if (int error = refusal()) return error;
    int error = PosixHostFileSystem::openExisting(path, access, handle);
    if (error == 0) open_.insert(handle);
    return error;
  }
  int createEmpty(const std::string& path) override {
    if (int error = refusal()) return error;
    return PosixHostFileSystem::createEmpty(path);
  }
  int close(int handle) override {
    // A refused close releases the handle all the same, as the host's does.
    const int error = refusal();
    open_.erase(handle);
    const int closed = PosixHostFileSystem::close(handle);
    return error != 0 ? error : closed;
  }
  int size(int handle, std::int64_t& size) override {
    if (int error = refusal()) return error;
    return PosixHostFileSystem::size(handle, size);
  }
  int read(int handle, std::optional<std::int64_t> offset, char* buffer, std::size_t count,
           std::size_t& delivered) override {
    if (int error = refusal()) return error;
    // A regular file's read comes short only at its end, or delivers at least one byte.
    if (shortens() && count > 1) count /= 2;
    return PosixHostFileSystem::read(handle, offset, buffer, count, delivered);
  }
  int write(int handle, std::optional<std::int64_t> offset, std::string_view bytes,
            std::size_t& written) override {
    if (int error = refusal()) return error;
    if (shortens()) bytes = bytes.substr(0, bytes.size() / 2);
    return PosixHostFileSystem::write(handle, offset, bytes, written);
  }
  int handleKind(int handle, HandleKind& kind) override {
    if (int error = refusal()) return error;
    return PosixHostFileSystem::handleKind(handle, kind);
  }
  int setUnprocessed(int handle) override {
    if (int error = refusal()) return error;
    return PosixHostFileSystem::setUnprocessed(handle);
  }
  int currentDirectory(std::string& path) override {
    if (int error = refusal()) return error;
    path = currentDirectory_.string();
    return 0;
  }
  int lookUp(const std::string& path) override {
    if (int error = refusal()) return error;
    return PosixHostFileSystem::lookUp(path);
  }
  int listDirectory(const std::string& path, std::vector<std::string>& names) override {
    if (int error = refusal()) return error;
    return PosixHostFileSystem::listDirectory(path, names);
  }

 private:
  // Counts the call; the error it is to answer instead, or 0.
  int refusal(const char* call = __builtin_FUNCTION()) {
    ++calls_;
    log_.push_back(call);
    return fault_.kind == Fault::Kind::refuse && calls_ == fault_.call ? fault_.error : 0;
  }
  // For a read or a write, counted already: whether it is to come short.
  bool shortens() {
    if (fault_.kind != Fault::Kind::shorten || calls_ != fault_.call) return false;
    shortened_ = true;
    return true;
  }

  fs::path currentDirectory_;
  Fault fault_;
  int calls_ = 0;
  bool shortened_ = false;
  std::set<int> open_;
  std::vector<std::string> log_;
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
  int calls = 0;
  std::vector<std::string> log;
  bool shortened = false;
  std::set<int> leftOpen;
};

Outcome runOnce(const Scenario& scenario, Fault fault) {
  ScratchDir dir;
  for (const auto& [name, bytes] : scenario.before) {
    fs::create_directories((dir / name).parent_path());
    writeFile(dir / name, bytes);
  }
  Outcome outcome;
  SweepHost host(dir.path(), fault);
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
    outcome.leftOpen = host.openHandles();
  }
  outcome.after = treeOf(dir.path());
  outcome.calls = host.calls();
  outcome.log = host.log();
  outcome.shortened = host.shortened();
  return outcome;
}

// The refusals the host can give, each kind of cause once, and some it is not expected to.
const std::vector<int> refusals = {
    ENOENT, ENOTDIR, EACCES, EPERM,     ETXTBSY,     EBUSY,     EAGAIN, EROFS, EISDIR,
    EMFILE, ENFILE,  ENOSPC, EDQUOT,    EFBIG,       EIO,       ENXIO,  ENODEV, ENOMEDIUM,
    EMEDIUMTYPE, ETIMEDOUT, ENOMEM, EINVAL, ESPIPE, EOVERFLOW, EINTR, EBADF, ELOOP};

const std::regex oneReport(
    "\r\n[A-Za-z/ -]+ in module KORVANE  at address [0-9A-F]{4}:[0-9A-F]{4}\r\n");

// The invariant of one spoiled run against the clean one; empty when it holds.
std::string broken(const Outcome& clean, const Outcome& spoiled, const std::string& dialog) {
  if (!spoiled.leftOpen.empty()) return "a file was left open";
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

const std::string banner = "\r\nKORVANE ver.1.0\r\n\r\n";

std::string dialogOf(const std::string& source, const std::string& target) {
  return banner + "Old file  : " + source + "\r\nNew file  : " + target + "\r\n";
}

std::string pixels(std::size_t count) {
  std::string text(count, '0');
  for (std::size_t i = 0; i < count; i += 3) text[i] = '1';
  return text;
}

TEST(FaultSweep, NoFailureOfTheHostPassesAsSuccess) {
  const std::string source = "HEADER789" + pixels(128 * 3 + 40);
  const Scenario scenarios[] = {
      // The source found by a name that differs in case, a new target.
      {"listed source, new target", {{"Font.pfn", source}},
       "font.pfn\r\nout.cpf\r\n"},
      // Exact names in a subdirectory; the target exists and is longer than what is written.
      {"exact names, old target", {{"SUB/FONT.PFN", source}, {"SUB/OUT.CPF", std::string(200, 'T')}},
       "sub\\FONT.PFN\r\nsub/out.cpf\r\n"},
  };
  const std::string dialogs[] = {dialogOf("font.pfn", "out.cpf"),
                                 dialogOf("sub\\FONT.PFN", "sub/out.cpf")};

  for (std::size_t s = 0; s < std::size(scenarios); ++s) {
    const Scenario& scenario = scenarios[s];
    const Outcome clean = runOnce(scenario, {});
    ASSERT_EQ(clean.output, dialogs[s] + "\r\n  4 Letters converted\r\n\r\n") << scenario.what;
    ASSERT_GT(clean.calls, 20) << scenario.what;

    int spoiledRuns = 0;
    for (int call = 1; call <= clean.calls; ++call) {
      std::vector<Fault> faults;
      for (int error : refusals) faults.push_back({Fault::Kind::refuse, call, error});
      faults.push_back({Fault::Kind::shorten, call, 0});
      for (const Fault& fault : faults) {
        const Outcome spoiled = runOnce(scenario, fault);
        if (fault.kind == Fault::Kind::shorten && !spoiled.shortened) continue;
        ++spoiledRuns;
        const std::string fault_text =
            std::string(scenario.what) + ", call " + std::to_string(call) + " (" +
            clean.log[static_cast<std::size_t>(call - 1)] + "), " +
            (fault.kind == Fault::Kind::shorten ? "short transfer"
                                                : std::string(strerrorname_np(fault.error)));
        EXPECT_EQ(broken(clean, spoiled, dialogs[s]), "") << fault_text;
      }
    }
    EXPECT_GT(spoiledRuns, clean.calls * static_cast<int>(refusals.size())) << scenario.what;
  }
}

}  // namespace
}  // namespace korvane
