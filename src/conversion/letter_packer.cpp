#include "conversion/letter_packer.h"

#include <algorithm>
#include <cmath>

#include "errors/runtime_error.h"

namespace korvane {
namespace {

constexpr std::size_t groupLength = 32;
constexpr std::size_t groupCount = 4;
constexpr std::size_t fieldLength = 4;
constexpr std::size_t fieldBits = 8 * fieldLength;
constexpr char refusedCharacter = '%';
static_assert(groupLength * groupCount == layout::pfnLetterLength);
static_assert(fieldLength * groupCount == layout::cpfLetterLength);

}  // namespace

int digitWeight(char ch, Location where) {
  if (ch == refusedCharacter) raiseError(ErrorNumber::typeMismatch, where);
  return ch >= '0' && ch <= '9' ? ch - '0' : 0;
}

double bitTextValue(std::string_view text, Location where) {
  // The sum of weight x 2^(L - j) over the characters, taken by doubling the sum so far before
  // each character: the same whole numbers, exact in a double below 2^53, without a power each.
  double sum = 0;
  for (char ch : text) sum = 2 * sum + digitWeight(ch, where);
  return sum;
}

namespace {

// 256^k for k = 0 to 16: powers of two, exact in a double.
constexpr std::array<double, 17> digitUnits = [] {
  std::array<double, 17> units{};
  double unit = 1;
  for (double& u : units) {
    u = unit;
    unit *= 256;
  }
  return units;
}();

}  // namespace

std::string valueBytes(double value) {
  if (value == 0) return std::string(1, '\0');
  std::string result;
  bool started = false;
  for (int k = 16; k >= 0; --k) {
    const double unit = digitUnits[static_cast<std::size_t>(k)];
    const double q = value / unit;
    if (q >= 1) {
      const double b = std::trunc(q);
      result += static_cast<char>(static_cast<unsigned char>(b));
      value -= b * unit;
      started = true;
    } else if (started) {
      result += '\0';
    }
  }
  return result;
}

std::array<char, 4> packGroup(std::string_view bytes, Location where) {
  if (bytes.size() > fieldLength) raiseError(ErrorNumber::illegalFunctionCall, where);
  std::array<char, fieldLength> field{};
  bytes.copy(field.data() + (fieldLength - bytes.size()), bytes.size());
  return field;
}

PackedLetter packLetter(std::string_view letterText, Location where) {
  // Every group is evaluated before any is joined, so a "%" anywhere wins over a group too large.
  std::array<std::string, groupCount> groupBytes;
  for (std::size_t g = 0; g < groupCount; ++g) {
    const std::size_t start = std::min(g * groupLength, letterText.size());
    const RowGroup group = letterText.substr(start, groupLength);
    groupBytes[g] = valueBytes(bitTextValue(group, where));
  }
  PackedLetter packed{};
  for (std::size_t g = 0; g < groupCount; ++g) {
    const std::array<char, 4> field = packGroup(groupBytes[g], where);
    std::copy(field.begin(), field.end(),
              packed.begin() + static_cast<std::ptrdiff_t>(fieldLength * g));
  }
  return packed;
}

std::optional<PackRefusal> packRefusal(std::string_view letterText) {
  if (const auto mark = letterText.find(refusedCharacter); mark != letterText.npos) {
    return PackRefusal{ErrorNumber::typeMismatch, mark};
  }
  // A group's worth reaches 2^32, the first value that takes more than its field, at the
  // character where the worth of its characters so far, each weighed by its place, does.
  const double tooLarge = std::ldexp(1.0, static_cast<int>(fieldBits));
  for (std::size_t start = 0; start < letterText.size(); start += groupLength) {
    const RowGroup group = letterText.substr(start, groupLength);
    double sum = 0;
    for (std::size_t j = 0; j < group.size(); ++j) {
      sum = 2 * sum + digitWeight(group[j], Location{});
      const int placesAfter = static_cast<int>(group.size() - 1 - j);
      if (std::ldexp(sum, placesAfter) >= tooLarge) {
        return PackRefusal{ErrorNumber::illegalFunctionCall, start + j};
      }
    }
  }
  return std::nullopt;
}

std::string refusalCause(ErrorNumber error, std::string_view quote) {
  if (error == ErrorNumber::typeMismatch) {
    return "a " + std::string(quote) + refusedCharacter + std::string(quote) +
           " among its pixel characters";
  }
  return "a row group of " + std::to_string(groupLength) + " pixel characters worth 2^" +
         std::to_string(fieldBits) + " or more";
}

}  // namespace korvane
