#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/backend/run_program.hpp"

namespace glyphtale {

// What a test build adds to the program's command line: developer tools to run once the game
// has started (--devtool NAME[=LANGUAGE], repeatable), and the release check over the shipped
// content without a window (--content-report), whose exit code fails on any problem.
platform::ProgramExtras devToolsCommandLine();

// The --devtool calls of a command line, in order.
std::vector<std::string> devToolCalls(const platform::RunOptions& options);

// The release check of a test build over the shipped content, on its own runtime (no window,
// no drawing), in --documents or else a fresh folder that goes with the run. 0 when no report
// found a problem, 1 otherwise.
int runContentReport(const platform::RunOptions& options);

}  // namespace glyphtale
