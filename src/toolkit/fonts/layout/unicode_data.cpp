/*
 * Puts questions about characters and text to ICU, converting between the UTF-32 or UTF-8 of the
 * callers and ICU's UTF-16. No ICU error reaches a caller: the functions on single characters
 * answer with an empty string, and composedText with the text it was given.
 */
#include "toolkit/fonts/layout/unicode_data.h"

#include <unicode/unorm2.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>

#include <array>
#include <memory>
#include <vector>

namespace korvane::fonts {

namespace {

// Holds up to 16 characters. A longer text makes ICU report an overflow, and the result is then
// empty rather than cut short. Exactly 16 leave no room for a terminator, which is only a warning,
// and the count is what the loop goes by.
std::u32string pointsOf(const UChar* text, int32_t length) {
  std::array<UChar32, 16> points{};
  int32_t count = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF32(points.data(), points.size(), &count, text, length, &status);
  if (U_FAILURE(status)) return {};
  std::u32string result;
  for (int32_t i = 0; i < count; ++i)
    result += static_cast<char32_t>(points[static_cast<std::size_t>(i)]);
  return result;
}

// Lets the unique_ptr give the checker back through ICU's own close function, as delete would be
// wrong for it.
struct SpoofCloser {
  void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

}  // namespace

std::u32string decompositionOf(char32_t character, bool compatibility) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* normalizer =
      compatibility ? unorm2_getNFKDInstance(&status) : unorm2_getNFDInstance(&status);
  std::array<UChar, 32> out{};
  // The normalizer is used only once its status is known to be good. A character without a
  // decomposition gives a negative length and no error, hence the test of both below.
  const int32_t length =
      U_SUCCESS(status) ? unorm2_getRawDecomposition(normalizer, static_cast<UChar32>(character),
                                                     out.data(), out.size(), &status)
                        : -1;
  if (U_FAILURE(status) || length <= 0) return {};
  return pointsOf(out.data(), length);
}

std::string composedText(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* normalizer = unorm2_getNFCInstance(&status);
  // UTF-16 is never longer in units than UTF-8 in bytes; composing never lengthens it.
  std::vector<UChar> wide(text.size() + 1);
  int32_t wideLength = 0;
  // ICU's functions do nothing when handed a status that already failed, so an error from fetching
  // the normalizer passes through here. Text that is not UTF-8 sets the error itself, and the
  // original is returned at the end.
  u_strFromUTF8(wide.data(), static_cast<int32_t>(wide.size()), &wideLength, text.data(),
                static_cast<int32_t>(text.size()), &status);
  std::vector<UChar> composed(wide.size());
  const int32_t composedLength =
      U_SUCCESS(status) ? unorm2_normalize(normalizer, wide.data(), wideLength, composed.data(),
                                           static_cast<int32_t>(composed.size()), &status)
                        : 0;
  // Three bytes of UTF-8 at most for each unit of UTF-16.
  std::string result(static_cast<std::size_t>(composedLength) * 3 + 1, '\0');
  int32_t resultLength = 0;
  if (U_SUCCESS(status)) {
    u_strToUTF8(result.data(), static_cast<int32_t>(result.size()), &resultLength, composed.data(),
                composedLength, &status);
  }
  if (U_FAILURE(status)) return std::string(text);
  // The buffer was sized for the worst case; this cuts it to the bytes written.
  result.resize(static_cast<std::size_t>(resultLength));
  return result;
}

std::u32string skeletonOf(char32_t character) {
  UErrorCode status = U_ZERO_ERROR;
  // Opened once and then only read, which ICU lets threads share.
  static const std::unique_ptr<USpoofChecker, SpoofCloser> checker(uspoof_open(&status));
  // The static is initialised once, so a checker that came back null is not opened again, and
  // later calls also return an empty skeleton.
  if (!checker) return {};
  const auto point = static_cast<UChar32>(character);
  // Two units take a character above U+FFFF as its surrogate pair: U+1D400 becomes D835 DC00. No
  // terminator is needed, since the length is passed on.
  std::array<UChar, 2> in{};
  int32_t inLength = 0;
  status = U_ZERO_ERROR;
  u_strFromUTF32(in.data(), in.size(), &inLength, &point, 1, &status);
  if (U_FAILURE(status)) return {};
  std::array<UChar, 32> out{};
  const int32_t length =
      uspoof_getSkeleton(checker.get(), 0, in.data(), inLength, out.data(), out.size(), &status);
  if (U_FAILURE(status)) return {};
  return pointsOf(out.data(), length);
}

}  // namespace korvane::fonts
