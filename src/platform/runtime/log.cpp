#include "platform/runtime/log.hpp"

#include <cstdio>

namespace glyphtale::platform {

void logLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

}  // namespace glyphtale::platform
