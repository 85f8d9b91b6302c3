/*
 * Filters lines by the silenced flag and passes them to one sink.
 */
#include "foundation/console.hpp"

#include <utility>

namespace glyphtale {

Console::Console(Sink sink, bool silenced) : sink_(std::move(sink)), silenced_(silenced) {}

void Console::print(std::string_view line) const {
  if (!silenced_) printNow(line);
}

void Console::printNow(std::string_view line) const {
  // Calling an empty `std::function` throws, so without a sink the line is dropped.
  if (sink_) sink_(line);
}

}  // namespace glyphtale
