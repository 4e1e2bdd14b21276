#pragma once

namespace korvane {

// The end of a run that the program's own ends cannot take: memory ran out where not even an
// error could be raised (raising one takes memory too), or a failure met nothing that takes it.
// std::terminate then ends the process here, with no memory needed: the terminal on `fd` is set
// back to the modes it had when this was installed, one plain line goes to standard error, and
// the exit status is 0, as after every other end. Installed first thing, before any mode changes.
void installLastResort(int fd);

}  // namespace korvane
