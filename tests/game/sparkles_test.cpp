#include "game/effects/sparkles.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale {
namespace {

using platform::DisplayObject;

class SparklesTest : public ::testing::Test {
 protected:
  template <class Check>
  void eachSpark(const platform::Group& group, Check check) {
    for (const auto& spark : group.children()) check(*spark);
  }
  // In frames of 1 ms, so every transition ends in its own millisecond.
  void run(int ms) {
    for (int i = 0; i < ms; ++i) runtime.step(1);
  }
  platform::Runtime runtime;
};

TEST_F(SparklesTest, AFieldWithoutSparksIsEmpty) {
  EXPECT_EQ(createSparkleGroup(runtime, {.amount = 0})->numChildren(), 0u);
}

// Sparks light up after their delay (301 to 600 ms with the defaults), twinkle at spots of the
// box, and go out and come back at another spot after d + 2t.
TEST_F(SparklesTest, AFieldTwinklesInsideItsBox) {
  const auto field = runtime.root()->insert(createSparkleGroup(runtime));
  ASSERT_EQ(field->numChildren(), 20u);
  auto inBox = [](const DisplayObject& spark) {
    EXPECT_GE(spark.x(), 1 - 100.0);
    EXPECT_LE(spark.x(), 100.0);
    EXPECT_GE(spark.y(), 1 - 10.0);
    EXPECT_LE(spark.y(), 10.0);
    EXPECT_GE(spark.xScale(), 0.5 - 1e-9);
    EXPECT_LE(spark.xScale(), 0.9 + 1e-9);
    EXPECT_EQ(spark.xScale(), spark.yScale());
    EXPECT_EQ(spark.width(), 20.0);
  };
  eachSpark(*field, inBox);
  run(300);
  eachSpark(*field, [](const DisplayObject& spark) { EXPECT_EQ(spark.alpha(), 0.0); });
  run(301);
  eachSpark(*field, [](const DisplayObject& spark) { EXPECT_GT(spark.alpha(), 0.0); });
  for (int i = 0; i < 60; ++i) {
    run(100);
    eachSpark(*field, inBox);
  }
  // Still twinkling after six seconds: some sparks are lit.
  int lit = 0;
  eachSpark(*field, [&lit](const DisplayObject& spark) { lit += spark.alpha() > 0 ? 1 : 0; });
  EXPECT_GT(lit, 0);
}

TEST_F(SparklesTest, RemovingAFieldMidFadeLeavesNothingRunning) {
  const auto field = runtime.root()->insert(createSparkleGroup(runtime));
  run(700);
  field->removeSelf();
  runtime.step(16);
  EXPECT_EQ(runtime.transitions().activeCount(), 0u);
  runtime.step(5'000);
  EXPECT_EQ(runtime.transitions().activeCount(), 0u);
}

// With the rank bar's settings: the first wave starts at the left end, nothing is emitted once
// the leader has arrived (1200 ms), and the sweep is gone 2 × 1200 + 400 ms after creation.
TEST_F(SparklesTest, ASweepRunsOnceAndRemovesItself) {
  const auto swipe = runtime.root()->insert(createSparkleSwipe(
      runtime, {.w = 448, .h = 20, .amount = 20, .time = 120, .anitime = 1200, .sparklew = 100}));
  ASSERT_EQ(swipe->numChildren(), 21u);
  for (std::size_t i = 1; i < swipe->numChildren(); ++i) {
    EXPECT_EQ(swipe->child(i)->x(), -224.0);
    EXPECT_EQ(swipe->child(i)->width(), 40.0);
  }
  run(600);
  double furthest = -224.0;
  for (const auto& spark : swipe->children()) furthest = std::max(furthest, spark->x());
  EXPECT_GT(furthest, -224.0);
  // The last emission starts before 1200 ms and ends within 2 × 240 ms.
  run(1'081);
  EXPECT_EQ(runtime.transitions().activeCount(), 1u);  // the group's own fade, waiting
  for (const auto& spark : swipe->children()) EXPECT_EQ(spark->alpha(), 0.0);
  run(919);
  EXPECT_NEAR(swipe->alpha(), 0.5, 1e-9);
  run(199);
  EXPECT_FALSE(swipe->isRemoved());
  run(1);
  EXPECT_TRUE(swipe->isRemoved());
}

TEST_F(SparklesTest, SparksArePicturesWhereThePictureLoadsAndCirclesElsewhere) {
  EXPECT_NE(dynamic_cast<platform::Circle*>(createSparkleGroup(runtime)->child(0).get()), nullptr);

  test_support::TempFolder folder;
  std::filesystem::create_directories(folder.path() / "images");
  std::ofstream(folder.path() / "images" / "spark_glow.png") << "png";
  platform::Runtime withPictures{
      {.folders = {.resource = folder.path(), .documents = {}, .temporary = {}}}};
  const auto field = createSparkleGroup(withPictures);
  const auto* spark = dynamic_cast<platform::Image*>(field->child(0).get());
  ASSERT_NE(spark, nullptr);
  EXPECT_EQ(spark->file(), "images/spark_glow.png");
}

TEST(SparkleRandom, DrawsWholeNumbersFromOneToTheWholePartOfN) {
  platform::Random random;
  for (const double n : {0.0, -3.0, 0.5, 1.0, 2.7}) {
    const int top = n < 2 ? 1 : 2;
    for (int i = 0; i < 50; ++i) {
      const int drawn = sparkleRandom(random, n);
      EXPECT_GE(drawn, 1);
      EXPECT_LE(drawn, top);
    }
  }
}

}  // namespace
}  // namespace glyphtale
