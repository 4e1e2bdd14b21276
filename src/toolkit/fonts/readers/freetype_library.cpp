/*
 * Runs FreeType on an allocator with a byte budget, so that a font asking for too much gets a
 * failed allocation. The constructor hands FreeType the three functions below, which keep their
 * running total in the library's own `memory_`. Every block must come from and return to these
 * functions, as they find its size in front of it.
 */
#include "toolkit/fonts/readers/freetype_library.h"

#include FT_MODULE_H

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace korvane::fonts {

namespace {

// Each block carries its size before it.
constexpr std::size_t blockHeader = alignof(std::max_align_t);

void* countedAlloc(FT_Memory memory, long size) {
  auto* counted = static_cast<CountedMemory*>(memory->user);
  const auto bytes = static_cast<std::size_t>(size);
  if (size <= 0) return nullptr;
  if (bytes > counted->most - counted->used) {
    // Set only here, so a failed malloc does not read as a font over budget.
    counted->refused = true;
    return nullptr;
  }
  auto* block = static_cast<unsigned char*>(std::malloc(blockHeader + bytes));
  if (block == nullptr) return nullptr;
  std::memcpy(block, &bytes, sizeof bytes);
  counted->used += bytes;
  return block + blockHeader;
}

void countedFree(FT_Memory memory, void* at) {
  if (at == nullptr) return;
  auto* block = static_cast<unsigned char*>(at) - blockHeader;
  std::size_t bytes = 0;
  std::memcpy(&bytes, block, sizeof bytes);
  static_cast<CountedMemory*>(memory->user)->used -= bytes;
  std::free(block);
}

void* countedRealloc(FT_Memory memory, long, long size, void* at) {
  // Old and new block count together until the copy is done: growing 100 bytes to 150 needs 150
  // still free. On failure the old block stays intact.
  void* moved = countedAlloc(memory, size);
  if (moved == nullptr || at == nullptr) return moved;
  std::size_t old = 0;
  std::memcpy(&old, static_cast<unsigned char*>(at) - blockHeader, sizeof old);
  std::memcpy(moved, at, std::min(old, static_cast<std::size_t>(size)));
  countedFree(memory, at);
  return moved;
}

}  // namespace

FreeTypeLibrary::FreeTypeLibrary(std::size_t mostBytes) {
  memory_.most = mostBytes;
  memory_.record.user = &memory_;
  memory_.record.alloc = countedAlloc;
  memory_.record.free = countedFree;
  memory_.record.realloc = countedRealloc;
  if (FT_New_Library(&memory_.record, &library_) != 0) throw std::bad_alloc();
  FT_Add_Default_Modules(library_);
}

FreeTypeLibrary::~FreeTypeLibrary() {
  // The face goes first, since its release still uses the library.
  if (face_ != nullptr) FT_Done_Face(face_);
  FT_Done_Library(library_);
}

FT_Error FreeTypeLibrary::open(std::string_view content, std::size_t index) {
  // FreeType reads from the content without copying it, so the bytes must outlive the face.
  return FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(content.data()),
                            static_cast<FT_Long>(content.size()), static_cast<FT_Long>(index),
                            &face_);
}

}  // namespace korvane::fonts
