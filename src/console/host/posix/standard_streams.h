#pragma once

namespace korvane {

/// Gives each standard descriptor (0, 1, 2) that the process was started without the null
/// device, so the program's own first files never take those numbers. Runs before any open.
void openClosedStandardStreams();

}  // namespace korvane
