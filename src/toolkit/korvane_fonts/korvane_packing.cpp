#include "toolkit/korvane_fonts/korvane_packing.h"

#include "errors/runtime_error.h"

namespace korvane::toolkit {

KorvanePacking packAsKorvane(std::string_view letterText, std::string_view quote) {
  KorvanePacking packing;
  try {
    // The place a failure would be reported from means nothing here: the refusal is shown.
    packing.packed = packLetter(letterText, Location{});
  } catch (const RuntimeError& error) {
    packing.message = errorMessage(error.errorNumber);
    packing.cause = refusalCause(static_cast<ErrorNumber>(error.errorNumber), quote);
    packing.stop = packRefusal(letterText).value_or(PackRefusal{}).character;
  }
  return packing;
}

}  // namespace korvane::toolkit
