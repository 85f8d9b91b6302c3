#pragma once

#include <memory>

#include "platform/display/group.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale {

struct SparkleGroupSettings {
  double w = 200.0;  // the box the sparks twinkle in
  double h = 20.0;
  int amount = 20;
  double time = 300.0;  // base time, ms
};

// A field of sparks that twinkle at random spots of a box around the group's origin, until the
// caller removes the group.
std::shared_ptr<platform::Group> createSparkleGroup(platform::Runtime& runtime,
                                                    SparkleGroupSettings settings = {});

struct SparkleSwipeSettings {
  double w = 200.0;  // the length of the run
  double h = 40.0;   // vertical spread
  int amount = 50;
  double time = 100.0;      // base time of one spark, ms
  double anitime = 800.0;   // time of the run, ms
  double sparklew = 200.0;  // how far each spark flies to the right
};

// A trail of sparks that runs once from left to right through the group's origin and removes
// itself 2 × `anitime` + 400 ms after it was made.
std::shared_ptr<platform::Group> createSparkleSwipe(platform::Runtime& runtime,
                                                    SparkleSwipeSettings settings = {});

// A whole number from 1 to n, evenly drawn; n is taken as its whole part and as at least 1.
int sparkleRandom(platform::Random& random, double n);

}  // namespace glyphtale
