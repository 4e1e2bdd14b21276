#include "toolkit/fonts/readers/freetype_errors.h"

namespace korvane::fonts {

namespace {

// FreeType's words for its errors, from its own list: FT_Error_String has them only in a build
// that keeps them, which the system's library need not be.
struct ErrorWords {
  int error;
  const char* words;
};
#undef FTERRORS_H_
#define FT_ERRORDEF(e, v, s) {v, s},
#define FT_ERROR_START_LIST {
#define FT_ERROR_END_LIST }
constexpr ErrorWords errorWords[] =
#include FT_ERRORS_H
    ;

}  // namespace

std::string errorText(FT_Error error) {
  if (const char* text = FT_Error_String(error); text != nullptr) return text;
  for (const ErrorWords& entry : errorWords) {
    if (entry.error == error) return entry.words;
  }
  return "FreeType error " + std::to_string(error);
}

}  // namespace korvane::fonts
