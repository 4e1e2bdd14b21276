#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <string_view>

#include "toolkit/fonts/readers/freetype_face.h"

namespace korvane::fonts {

// FreeType's memory, counted: a request past mostFreeTypeBytes fails as if the memory were
// gone, which FreeType reports as an error of the font. Each block carries its size before it.
struct CountedMemory {
  FT_MemoryRec_ record{};
  std::size_t used = 0;
  std::size_t most = mostFreeTypeBytes;
  bool refused = false;  // a request was past the budget
};

// One FreeType library over counted memory, and the face it reads, ended together.
class FreeTypeLibrary {
 public:
  explicit FreeTypeLibrary(std::size_t mostBytes = mostFreeTypeBytes);
  ~FreeTypeLibrary();
  FreeTypeLibrary(const FreeTypeLibrary&) = delete;
  FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

  // Opens font `index` of the content: of a collection, or 0 of any other font.
  FT_Error open(std::string_view content, std::size_t index = 0);
  FT_Face face() const { return face_; }
  // Whether FreeType asked for more than the library's budget in all.
  bool overBudget() const { return memory_.refused; }

 private:
  CountedMemory memory_;
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

}  // namespace korvane::fonts
