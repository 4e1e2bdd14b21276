#pragma once

namespace korvane {

// Gives each standard descriptor (0, 1, 2) that the process was started without the null
// device. Otherwise the first descriptors the program opens for itself (the signal watch's pipe,
// a font file) would take those numbers and be read or written as standard streams. A closed
// input then reads as a redirected input that has ended, and a closed output takes everything
// and keeps nothing, as a closed one would. Runs first, before anything else is opened.
void openClosedStandardStreams();

}  // namespace korvane
