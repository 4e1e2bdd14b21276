// Writes the font layouts' lengths, as the build defines them, into a file of shell assignments
// that the check scripts source instead of typing the lengths in.
// Usage: font_layout FILE
#include <cstdio>

#include "conversion/font_layouts.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: font_layout FILE\n", stderr);
    return 2;
  }
  std::FILE* file = std::fopen(argv[1], "w");
  if (file == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  using namespace korvane::layout;
  std::fprintf(file,
               "# The font layouts' lengths in bytes, written by the build.\n"
               "header_length=%zu\npfn_letter_length=%zu\ncpf_letter_length=%zu\n",
               headerLength, pfnLetterLength, cpfLetterLength);
  if (std::fclose(file) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
