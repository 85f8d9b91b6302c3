/*
 * Checks how the command line is parsed when a program adds options of its own, what the help text
 * says, and which epochs are accepted. A refused command line gives an empty optional and puts the
 * reason into the error string, so the tests compare both.
 */
#include "platform/backend/run_options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace glyphtale::platform {
namespace {

// An empty value name makes an option a plain flag: --tool takes the argument after it, --report
// takes none.
const ProgramOption kOwn[] = {{"--tool", "NAME", "runs a tool"}, {"--report", "", "reports"}};

std::optional<RunOptions> parse(std::vector<std::string_view> args, std::string* error) {
  return parseCommandLine(args, error, kOwn);
}

TEST(ProgramOptions, KeepEachUseInOrderBesideTheEnginesOwn) {
  std::string error;
  // Mixes an engine option in between and uses --tool twice, to show that repeats are neither
  // merged nor reordered.
  const auto options = parse({"--tool", "a", "--headless", "--report", "--tool", "b=fr"}, &error);
  ASSERT_TRUE(options) << error;
  EXPECT_TRUE(options->headless);
  EXPECT_TRUE(options->has("--report"));
  EXPECT_FALSE(options->has("--other"));
  // A flag is kept with an empty value, and "b=fr" stays whole.
  EXPECT_EQ(options->programOptions, (std::vector<std::pair<std::string, std::string>>{
                                         {"--tool", "a"}, {"--report", ""}, {"--tool", "b=fr"}}));
}

TEST(ProgramOptions, AreRefusedWhereTheProgramHasNone) {
  struct Case {
    std::vector<std::string_view> args;
    bool withOwn;
    const char* error;
  };
  // An empty value is refused just like a missing one.
  const Case cases[] = {
      {{"--tool"}, true, "--tool needs a value"},
      {{"--tool", ""}, true, "--tool needs a value"},
      {{"--report"}, false, "unknown argument: --report"},
  };
  for (const Case& c : cases) {
    std::string error;
    // Without the table, the program's own options are unknown to the parser.
    const auto options = c.withOwn ? parse(c.args, &error) : parseCommandLine(c.args, &error);
    EXPECT_FALSE(options);
    EXPECT_EQ(error, c.error);
  }
}

TEST(ProgramOptions, UsageListsThemAfterTheEnginesOwn) {
  EXPECT_EQ(usage().find("--tool"), std::string::npos);
  const std::string text = usage(kOwn);
  // Descriptions line up in a column: "--tool NAME" plus two blanks is as wide as "--report" plus
  // five.
  EXPECT_NE(text.find("\n  --tool NAME  runs a tool\n  --report     reports\n"), std::string::npos);
}

TEST(RunOptions, TheEpochStaysWithinTheDatesTheGameCanWrite) {
  struct Case {
    const char* epoch;
    bool accepted;
  };
  // The upper bound is inclusive, so one second more is refused. "nan" needs its own case because
  // every ordered comparison with it is false, so a check that only rejects values out of range
  // would let it in.
  for (const Case& c :
       {Case{"0", true}, Case{"1700000000", true}, Case{"253402300799", true},
        Case{"253402300800", false}, Case{"1e30", false}, Case{"-1", false}, Case{"nan", false}}) {
    SCOPED_TRACE(c.epoch);
    std::string error;
    const std::vector<std::string_view> args{"--headless", "--epoch", c.epoch};
    const auto options = parseCommandLine(args, &error);
    EXPECT_EQ(options.has_value(), c.accepted) << error;
    if (!c.accepted) {
      EXPECT_EQ(error,
                "--epoch needs seconds since 1970, up to 253402300799: " + std::string(c.epoch));
    }
  }
}

TEST(RunOptions, HelpSaysTheClockIsRealTimeWithoutAnEpoch) {
  // The line break and indent are part of the search, so wrapping the help differently fails here.
  EXPECT_NE(usage().find("without it\n               the wall clock is real time"),
            std::string::npos);
}

}  // namespace
}  // namespace glyphtale::platform
