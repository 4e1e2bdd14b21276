#pragma once

#include "errors/location.h"

namespace korvane::site {

// The places of the conversion from which a service that can fail is called, each with its own
// address for the report: the stage's segment and a number of its own within the stage.

// ConversionRun::run
inline constexpr Location askSourceName{segment::conversionRun, 0x0001};
inline constexpr Location askTargetName{segment::conversionRun, 0x0002};

// readSourceFont
inline constexpr Location openSource{segment::sourceFontReader, 0x0001};
inline constexpr Location sizeSource{segment::sourceFontReader, 0x0002};  // before any read
inline constexpr Location readHeader{segment::sourceFontReader, 0x0003};
inline constexpr Location readLetter{segment::sourceFontReader, 0x0004};
inline constexpr Location sizeForNextLetter{segment::sourceFontReader, 0x0005};
inline constexpr Location closeSource{segment::sourceFontReader, 0x0006};

// writeTargetFont
inline constexpr Location openTarget{segment::targetFontWriter, 0x0001};
inline constexpr Location writeHeader{segment::targetFontWriter, 0x0002};
inline constexpr Location packLetter{segment::targetFontWriter, 0x0003};
inline constexpr Location writeLetter{segment::targetFontWriter, 0x0004};
inline constexpr Location closeTarget{segment::targetFontWriter, 0x0005};

}  // namespace korvane::site
