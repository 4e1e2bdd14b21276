#include "view_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace korvane::testing {

ViewResult runView(const std::vector<std::string>& arguments,
                   const std::filesystem::path& workingDir,
                   const std::vector<std::string>& prefix) {
  ScratchDir streams;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (streams / "stdout").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0666);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (streams / "stderr").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0666);
  posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());

  std::vector<std::string> words = prefix;
  words.push_back(KORVANE_VIEW_BINARY);
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start korvane-view");
  int status = 0;
  waitpid(pid, &status, 0);
  return {readFile(streams / "stdout"), readFile(streams / "stderr"),
          WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

std::string pfnLetter(const view::LetterBitmap& rows) {
  std::string text;
  for (std::uint8_t row : rows) {
    for (int bit = 7; bit >= 0; --bit) text += (row >> bit & 1) != 0 ? '1' : '0';
  }
  return text;
}

std::string pfnFont(const std::vector<view::LetterBitmap>& letters) {
  std::string font = testHeader;
  for (const auto& rows : letters) font += pfnLetter(rows);
  return font;
}

std::string cpfFont(const std::vector<view::LetterBitmap>& letters) {
  std::string font = testHeader;
  for (const auto& rows : letters) font.append(rows.begin(), rows.end());
  return font;
}

std::filesystem::path examplePath(const std::string& name) {
  return std::filesystem::path(KORVANE_SOURCE_DIR) / "examples" / name;
}

}  // namespace korvane::testing
