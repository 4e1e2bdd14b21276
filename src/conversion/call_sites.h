#pragma once

#include <cstdint>

#include "errors/location.h"

namespace korvane::site {

// Every call of a service that can fail names its own constant here, so that the address in a
// report stays the same whatever else is edited. Each stage has a segment of its own.

/// ConversionRun::run.
inline constexpr std::uint16_t conversionRunSegment = 0x0011;
inline constexpr Location askSourceName{conversionRunSegment, 0x0001};
inline constexpr Location askTargetName{conversionRunSegment, 0x0002};

/// readSourceFont.
inline constexpr std::uint16_t sourceFontReaderSegment = 0x0012;
inline constexpr Location openSource{sourceFontReaderSegment, 0x0001};
inline constexpr Location sizeSource{sourceFontReaderSegment, 0x0002};  // before any read
inline constexpr Location readHeader{sourceFontReaderSegment, 0x0003};
inline constexpr Location readLetter{sourceFontReaderSegment, 0x0004};
inline constexpr Location sizeForNextLetter{sourceFontReaderSegment, 0x0005};
inline constexpr Location closeSource{sourceFontReaderSegment, 0x0006};

/// writeTargetFont.
inline constexpr std::uint16_t targetFontWriterSegment = 0x0013;
inline constexpr Location openTarget{targetFontWriterSegment, 0x0001};
inline constexpr Location writeHeader{targetFontWriterSegment, 0x0002};
inline constexpr Location packTargetLetter{targetFontWriterSegment, 0x0003};
inline constexpr Location writeLetter{targetFontWriterSegment, 0x0004};
inline constexpr Location closeTarget{targetFontWriterSegment, 0x0005};

}  // namespace korvane::site
