#include "platform/backend/run_options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace glyphtale::platform {
namespace {

std::optional<RunOptions> parse(std::vector<std::string_view> args, std::string* error) {
  return parseCommandLine(args, error);
}

TEST(RunOptions, TheEpochStaysWithinTheDatesTheGameCanWrite) {
  struct Case {
    const char* epoch;
    bool accepted;
  };
  for (const Case& c :
       {Case{"0", true}, Case{"1700000000", true}, Case{"253402300799", true},
        Case{"253402300800", false}, Case{"1e30", false}, Case{"-1", false}, Case{"nan", false}}) {
    SCOPED_TRACE(c.epoch);
    std::string error;
    const auto options = parse({"--headless", "--epoch", c.epoch}, &error);
    EXPECT_EQ(options.has_value(), c.accepted) << error;
    if (!c.accepted) {
      EXPECT_EQ(error,
                "--epoch needs seconds since 1970, up to 253402300799: " + std::string(c.epoch));
    }
  }
}

TEST(RunOptions, HelpSaysTheClockIsRealTimeWithoutAnEpoch) {
  EXPECT_NE(usage().find("without it\n               the wall clock is real time"),
            std::string::npos);
}

}  // namespace
}  // namespace glyphtale::platform
