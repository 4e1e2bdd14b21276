/*
 * Words a file's failure as its name, made printable, then a colon and the cause, and raises it
 * through fail().
 */
#include "toolkit/file_failure.h"

#include <string>

#include "toolkit/printable_text.h"
#include "toolkit/tool_failure.h"

namespace korvane::toolkit {

void failOn(std::string_view name, std::string_view cause) {
  fail(printableText(name) + ": " + std::string(cause));
}

void failTooLarge(std::string_view name) { failOn(name, "larger than any font (16 MiB)"); }

}  // namespace korvane::toolkit
