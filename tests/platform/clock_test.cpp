/*
 * Checks that negative and NaN steps leave the clock alone: only the 250 ms counts, giving 1000.25
 * wall seconds.
 */
#include "platform/time/clock.hpp"

#include <gtest/gtest.h>

#include <limits>

using glyphtale::platform::Clock;

TEST(Clock, NeverRunsBackwards) {
  Clock clock(1000.0);
  clock.advance(250);
  clock.advance(-100);
  clock.advance(std::numeric_limits<double>::quiet_NaN());
  EXPECT_DOUBLE_EQ(clock.nowMs(), 250);
  EXPECT_DOUBLE_EQ(clock.wallSeconds(), 1000.25);
}
