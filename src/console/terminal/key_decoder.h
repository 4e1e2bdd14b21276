#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/terminal/keys.h"

namespace korvane {

/// Turns the bytes a terminal sends for its keys into Keys. It knows no clock: the caller's
/// timeout() is what tells a lone Esc from the start of a sequence.
class KeyDecoder {
 public:
  /// The keys these bytes complete; an unfinished sequence waits for the next bytes, and one
  /// that names no key of the editor is consumed whole and gives nothing.
  std::vector<Key> feed(std::string_view bytes);

  /// No byte came in time: a pending lone Esc is Esc, ESC O is Alt+O, anything else is dropped.
  std::vector<Key> timeout();

  /// Part of a sequence waits for its next bytes.
  bool pending() const { return !sequence_.empty(); }
  void reset() { sequence_.clear(); }

 private:
  void decodeSequence(std::vector<Key>& keys);
  void restart(std::string rest, std::vector<Key>& keys);  // decodes `rest` afresh

  std::string sequence_;  // an escape sequence not finished yet, from its ESC on
};

}  // namespace korvane
