/*
 * Runs two spark effects as chains of transitions: a field whose sparks twinkle at random spots of
 * a box, and a swipe whose sparks stream off an unseen leader moving from left to right. In both,
 * a spark brightens, goes out, and starts its next cycle from the completion of the second step.
 * Field sparks carry their settings by value inside the callbacks, while the sparks of one swipe
 * share a record that tells them when to stop.
 */
#include "game/effects/sparkles.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"

namespace glyphtale {
namespace {

using platform::DisplayObject;
using platform::Runtime;

const std::string kSparkFile = "images/spark_glow.png";
constexpr double kSwipeFadeMs = 400.0;

// The spark picture, or a circle of its diameter where the picture cannot be made.
std::shared_ptr<DisplayObject> makeSpark(bool pictureLoads, double size) {
  std::shared_ptr<DisplayObject> spark;
  if (pictureLoads) {
    spark = platform::Image::create(kSparkFile, platform::BaseFolder::Resource, size, size);
  } else {
    spark = platform::Circle::create(size / 2.0);
  }
  // Sparks start unseen. The swipe's leader gets no alpha transition, so it stays that way for its
  // whole run.
  spark->setAlpha(0.0);
  return spark;
}

bool sparkPictureLoads(const Runtime& runtime) {
  return runtime.imageProbe().probe(kSparkFile, platform::BaseFolder::Resource).has_value();
}

// The draw is 1 to 5, so the scale is 0.9, 0.8, 0.7, 0.6 or 0.5; a draw of 2 gives 1 - 0.2 = 0.8.
double sparkScale(platform::Random& random) {
  return 1.0 - sparkleRandom(random, 5) / 10.0;
}

// Copied into each callback, so a spark keeps the delay and duration drawn for it through all its
// cycles. The runtime is a plain pointer and must outlive the transitions.
struct FieldSpark {
  Runtime* runtime = nullptr;
  SparkleGroupSettings settings{};
  double delay = 0.0;
  double duration = 0.0;
};

void placeInField(DisplayObject& spark, const FieldSpark& field) {
  platform::Random& random = field.runtime->random();
  const SparkleGroupSettings& s = field.settings;
  // Centres the draw on the group's origin: a width of 200 gives -99 to 100, a height of 20 gives
  // -9 to 10.
  spark.setX(sparkleRandom(random, s.w) - s.w / 2.0);
  spark.setY(sparkleRandom(random, s.h) - s.h / 2.0);
  const double scale = sparkScale(random);
  spark.setScale(scale, scale);
}

// One twinkle: lights up after the delay, goes out, and starts again at a new spot. A removed
// spark's transitions end without their completion, so it starts no further cycle.
void twinkle(const std::shared_ptr<DisplayObject>& spark, const FieldSpark& field) {
  // The delay counts again in every cycle, since the restart passes the same field on.
  field.runtime->transitions().to(
      spark,
      {.time = field.duration,
       .delay = field.delay,
       .alpha = 1.0,
       .onComplete = [field](DisplayObject& lit) {
         field.runtime->transitions().to(
             lit.shared_from_this(),
             {.time = field.duration, .alpha = 0.0, .onComplete = [field](DisplayObject& out) {
                // The spark is at alpha 0 here, so its jump to the new spot is not seen.
                placeInField(out, field);
                twinkle(out.shared_from_this(), field);
              }});
       }});
}

// Shared by the sparks of one swipe. The leader is held weakly, so pending callbacks do not keep
// it alive.
struct Swipe {
  Runtime* runtime = nullptr;
  SparkleSwipeSettings settings{};
  std::weak_ptr<DisplayObject> leader{};
  bool done = false;
};

void emit(const std::shared_ptr<DisplayObject>& spark, const std::shared_ptr<Swipe>& swipe,
          double duration) {
  const auto leader = swipe->leader.lock();
  // Checked at the start of a cycle, not during one: a spark in flight when the run ends still
  // fades out, then stays dark.
  if (swipe->done || leader == nullptr) return;
  platform::Random& random = swipe->runtime->random();
  const SparkleSwipeSettings& s = swipe->settings;
  spark->setPosition(leader->x(), leader->y());
  const double scale = sparkScale(random);
  spark->setScale(scale, scale);
  spark->setAlpha(0.0);
  const double drift = sparkleRandom(random, s.h) - s.h / 2.0;
  swipe->runtime->transitions().to(
      spark,
      {.time = duration,
       .x = spark->x() + s.sparklew,
       .y = spark->y() + drift,
       .alpha = 1.0,
       .onComplete = [swipe, duration](DisplayObject& lit) {
         swipe->runtime->transitions().to(
             lit.shared_from_this(),
             {.time = duration, .alpha = 0.0, .onComplete = [swipe, duration](DisplayObject& out) {
                emit(out.shared_from_this(), swipe, duration);
              }});
       }});
}

}  // namespace

int sparkleRandom(platform::Random& random, double n) {
  // The finite check comes before the cast, which is undefined for NaN and infinity. 2.9 gives a
  // top of 2; 0.4, -3 and NaN give 1.
  const int top = std::isfinite(n) ? static_cast<int>(std::max(1.0, std::floor(n))) : 1;
  return random.randomInt(1, top);
}

std::shared_ptr<platform::Group> createSparkleGroup(Runtime& runtime,
                                                    SparkleGroupSettings settings) {
  auto group = platform::Group::create();
  const bool picture = sparkPictureLoads(runtime);
  for (int i = 0; i < settings.amount; ++i) {
    const auto spark = group->insert(makeSpark(picture, 20.0));
    FieldSpark field{.runtime = &runtime, .settings = settings};
    // With a time of 300 both values fall between 301 and 600 ms, so the sparks drift out of step.
    field.delay = settings.time + sparkleRandom(runtime.random(), settings.time);
    field.duration = settings.time + sparkleRandom(runtime.random(), settings.time);
    placeInField(*spark, field);
    twinkle(spark, field);
  }
  return group;
}

std::shared_ptr<platform::Group> createSparkleSwipe(Runtime& runtime,
                                                    SparkleSwipeSettings settings) {
  auto group = platform::Group::create();
  const bool picture = sparkPictureLoads(runtime);
  const auto leader = group->insert(makeSpark(picture, 20.0));
  // Must come before the first emit, which reads the leader's position.
  leader->setPosition(-settings.w / 2.0, 0.0);
  auto swipe =
      std::make_shared<Swipe>(Swipe{.runtime = &runtime, .settings = settings, .leader = leader});
  runtime.transitions().to(leader, {.time = settings.anitime,
                                    .x = settings.w / 2.0,
                                    .onComplete = [swipe](DisplayObject&) { swipe->done = true; }});
  // With the default times the last cycles end by about 800 + 2 × 200 = 1200 ms, before this fade
  // begins at 1600.
  runtime.transitions().to(group, {.time = kSwipeFadeMs,
                                   .delay = 2.0 * settings.anitime,
                                   .alpha = 0.0,
                                   .onComplete = [](DisplayObject& gone) { gone.removeSelf(); }});
  for (int i = 0; i < settings.amount; ++i) {
    const auto spark = group->insert(makeSpark(picture, 40.0));
    const double duration = settings.time + sparkleRandom(runtime.random(), settings.time);
    emit(spark, swipe, duration);
  }
  return group;
}

}  // namespace glyphtale
