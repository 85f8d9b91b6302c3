/*
 * Checks how the mediation chooses a network, asks it for an ad and shows the answer over
 * successive refreshes. Scripted networks hold their requests in a pending list until the test
 * answers, so answers can be made late, failed or hidden at will. Time moves by stepping the
 * runtime, which makes the refresh timer and the slide animation repeatable. Weights decide the
 * regular pick and priorities decide who steps in after a failure. Page answers end in the web
 * popup, while image answers become a picture or, in web view mode, a generated page.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ads/mediation/mediation_weights.hpp"
#include "ads/mediation/vendrix.hpp"
#include "mediation_fixture.hpp"

namespace glyphtale {
namespace {

using test_support::ScriptedNetwork;

TEST(MediationWeightsTest, TopsUpToAHundredInProportion) {
  struct Case {
    std::vector<int> weights, expected;
    std::vector<WeightRange> ranges;
  };
  // Weights 30 and 20 leave 50 to hand out, shared 30 to 20, hence 60 and 40. Three equal weights
  // cannot split 100 evenly, so the first takes the odd point. All zeros give everything to the
  // first, and the second range, 101 to 100, is empty. Ranges are inclusive and each begins one
  // above the end of the one before.
  const Case cases[] = {
      {{30, 20}, {60, 40}, {{1, 60}, {61, 100}}},
      {{1, 1, 1}, {34, 33, 33}, {{1, 34}, {35, 67}, {68, 100}}},
      {{0, 0}, {100, 0}, {{1, 100}, {101, 100}}},
      // Above 100 stays as it is: the second range begins beyond any draw.
      {{90, 40}, {90, 40}, {{1, 90}, {91, 130}}},
  };
  for (const Case& c : cases) {
    const auto weights = toppedUpWeights(c.weights);
    EXPECT_EQ(weights, c.expected);
    const auto ranges = weightRanges(weights);
    // Stops here on a size mismatch, since the loop indexes both lists by the same counter.
    ASSERT_EQ(ranges.size(), c.ranges.size());
    for (std::size_t i = 0; i < ranges.size(); ++i) {
      EXPECT_EQ(ranges[i].min, c.ranges[i].min);
      EXPECT_EQ(ranges[i].max, c.ranges[i].max);
    }
  }
}

// Two scripted networks in a mediation that refreshes every 10 seconds.
class VendrixRotationTest : public test_support::MediationFixture {
 protected:
  static constexpr double kDelaySeconds = 10.0;

  void SetUp() override {
    MediationFixture::SetUp();
    makeVendrix();
    vendrix->init(0, 500, kDelaySeconds);
  }
  // Hands the network over and returns a reference to it, so that a test can go on answering its
  // requests. The order of these calls is the order in networks().
  ScriptedNetwork& add(const std::string& name, int weight, double priority) {
    auto network = std::make_unique<ScriptedNetwork>();
    auto& kept = *network;
    vendrix->addNetwork({.name = name, .weight = weight, .backfillpriority = priority},
                        std::move(network));
    return kept;
  }
  // Steps exactly one delay, 10 000 ms, so a running refresh timer comes due once.
  void refresh() { app->runtime.step(kDelaySeconds * 1000.0); }
  // Needs a picked network: currentNetwork() is null when none has been added.
  std::string current() const { return vendrix->currentNetwork()->name; }
};

TEST_F(VendrixRotationTest, PicksByWeightWithTheSeededGenerator) {
  auto& a = add("a", 30, 1);
  auto& b = add("b", 20, 2);
  // Each pick from a seed of its own, so that nothing else drawing in between can shift them.
  std::vector<std::string> picked, expected;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    // Seeded right before start(), because the pick is made there and must be the first draw from
    // that seed, as it is in the generator below.
    app->runtime.seed(seed);
    vendrix->start();
    picked.push_back(current());
    platform::Random draws;
    draws.seed(seed);
    // Maps a fraction to a whole number from 1: 0.599 gives 60 and picks a, 0.60 gives 61 and
    // picks b. The limit of 60 is the weight 30 after topping up 30 and 20.
    const int draw = static_cast<int>(std::floor(draws.random01() * 100)) + 1;
    expected.push_back(draw <= 60 ? "a" : "b");
  }
  EXPECT_EQ(picked, expected);
  // Nothing is answered, so the requests pile up, one for each of the 40 starts.
  EXPECT_EQ(a.pending.size() + b.pending.size(), 40u);
  // Both networks must have had a turn, or the comparison above would say little about the
  // boundary.
  EXPECT_FALSE(a.pending.empty());
  EXPECT_FALSE(b.pending.empty());
}

TEST_F(VendrixRotationTest, BackfillsByPriorityAfterAnUnavailableAnswer) {
  struct Case {
    int weightA, weightB;
    std::string picked, backfilled;
  };
  // A has priority 2, B priority 1: the network that failed since the pick is skipped.
  for (const Case& c : {Case{100, 0, "a", "b"}, Case{0, 100, "b", "a"}}) {
    SCOPED_TRACE(c.picked);
    // A mediation of its own for each case, so that networks and failure marks do not carry over.
    makeVendrix();
    vendrix->init(0, 500, kDelaySeconds);
    auto& a = add("a", c.weightA, 2);
    auto& b = add("b", c.weightB, 1);
    vendrix->start();
    // The weights 100 and 0 leave no chance in the pick: the second range lies beyond any draw.
    // The roles can therefore be assigned before looking at the mediation.
    auto& first = c.picked == "a" ? a : b;
    auto& second = c.picked == "a" ? b : a;
    EXPECT_EQ(current(), c.picked);
    first.answer({.available = false});
    EXPECT_EQ(current(), c.backfilled);
    ASSERT_EQ(second.pending.size(), 1u);
    // Every network has failed: nothing more until the next refresh.
    second.answer({.available = false});
    EXPECT_TRUE(first.pending.empty());
    EXPECT_TRUE(second.pending.empty());
    // A new refresh picks by weight again, and the failure of the last round does not keep the
    // first network out.
    refresh();
    EXPECT_EQ(first.pending.size(), 1u);
  }
}

TEST_F(VendrixRotationTest, HideWhileAnAnswerIsPendingKeepsThePageForTheNextShow) {
  auto& a = add("a", 100, 1);
  vendrix->start();
  vendrix->show();
  vendrix->hide();
  a.answer({.available = true, .htmlContent = "<html><body>ad one</body></html>"});
  EXPECT_FALSE(vendrix->webPopup().isShown());
  EXPECT_EQ(vendrix->lastPage(), "<html><body>ad one</body></html>");
  // Hidden: the refresh waits and a failed answer does not backfill.
  refresh();
  EXPECT_TRUE(a.pending.empty());

  vendrix->show();
  ASSERT_TRUE(vendrix->webPopup().isShown());
  // Showing again writes the kept page to the file without asking the network for another.
  EXPECT_EQ(app->runtime.files().read(Vendrix::kPageFile, platform::BaseFolder::Temporary),
            "<html><body>ad one</body></html>");
  // The timer works again once shown. One request is expected, so the refresh missed while hidden
  // is not made up for.
  refresh();
  EXPECT_EQ(a.pending.size(), 1u);
}

TEST_F(VendrixRotationTest, ALateAnswerIsCreditedToTheNetworkAsked) {
  auto& a = add("a", 100, 1);
  // With weight 0 this network can be reached by backfill alone, so a request pending here would
  // betray one.
  auto& b = add("b", 0, 2);
  vendrix->start();
  // Sends a second request while the first is still unanswered.
  refresh();
  ASSERT_EQ(a.pending.size(), 2u);
  // The overtaken request fails: a is marked, and no backfill runs over the newer request.
  a.answer({.available = false});
  EXPECT_TRUE(vendrix->networks()[0].failedToLoad);
  EXPECT_TRUE(b.pending.empty());
  a.answer({.available = true, .htmlContent = "<html><body>late</body></html>"});
  EXPECT_EQ(vendrix->lastPage(), "<html><body>late</body></html>");
  // start() was enough to let the popup appear; show() has not been called here.
  EXPECT_TRUE(vendrix->webPopup().isShown());
}

TEST_F(VendrixRotationTest, StartTwiceRunsOneRefreshTimer) {
  auto& a = add("a", 100, 1);
  vendrix->start();
  vendrix->start();
  // Drops what the two starts asked for, so that the count below comes from the timer alone. Two
  // timers would leave two requests.
  a.pending.clear();
  refresh();
  EXPECT_EQ(a.pending.size(), 1u);
  // Pause and resume hold the same timer.
  vendrix->pause();
  refresh();
  EXPECT_EQ(a.pending.size(), 1u);
  // The pause came right after a firing, so a full delay is still to run and one step of that
  // length brings one request, not two.
  vendrix->resume();
  refresh();
  EXPECT_EQ(a.pending.size(), 2u);
}

TEST_F(VendrixRotationTest, OnlyEnabledNetworksOfTheRegistryAreAdded) {
  // Without a network object the name has to be found in the registry. An unknown name, a disabled
  // entry and a known name with a path in front are all left out, and starting with no networks
  // leaves no current one.
  vendrix->addNetwork({.name = "vendrix_houseads", .weight = 50});
  vendrix->addNetwork({.name = "vendrix_admob", .enabled = false, .weight = 50});
  vendrix->addNetwork({.name = "../vendrix_admob", .weight = 50});
  EXPECT_TRUE(vendrix->networks().empty());
  vendrix->start();
  EXPECT_EQ(vendrix->currentNetwork(), nullptr);

  vendrix->addNetwork({.name = "vendrix_inmobi", .weight = 10, .backfillpriority = 3});
  vendrix->addNetwork({.name = "vendrix_admob", .weight = 20});
  ASSERT_EQ(vendrix->networks().size(), 2u);
  EXPECT_EQ(vendrix->networks()[1].name, "vendrix_admob");
  // The idx counts from 1, so the entry at position 1 has 2. Entries that were turned away above
  // use up no number.
  EXPECT_EQ(vendrix->networks()[1].idx, 2);
  EXPECT_EQ(vendrix->networks()[0].priority, 3.0);
}

TEST_F(VendrixRotationTest, AnImageAdIsAPictureThatOpensItsClickAddress) {
  serve("/ad.png", std::string(64, 'x'), 200, "image/png");
  auto& a = add("a", 100, 1);
  vendrix->start();
  vendrix->show();
  a.answer({.available = true,
            .imageUrl = server.url("/ad.png"),
            .adUrl = "https://landing.example/offer"});
  // The picture is fetched over HTTP after the answer, so it is there only once the download has
  // settled.
  settle();
  const auto& picture = vendrix->adPicture();
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->file().starts_with(Vendrix::kImageFilePrefix));
  EXPECT_EQ(picture->parent(), vendrix->adGroup());
  EXPECT_FALSE(vendrix->networks()[0].usesWebPopup);
  const auto at = picture->contentBounds();
  // A tap: the touch begins and ends at one point, 5 units inside the corner of the picture, and a
  // single step delivers both phases.
  app->runtime.queueTouch({platform::TouchPhase::Began, at.xMin + 5, at.yMin + 5, 1});
  app->runtime.queueTouch({platform::TouchPhase::Ended, at.xMin + 5, at.yMin + 5, 1});
  app->runtime.step(16);
  EXPECT_EQ(launcher->opened(), std::vector<std::string>{"https://landing.example/offer"});

  // In web view mode the same answer is a page of the picture as a link.
  vendrix->useWebView(true);
  // The first request is used up, so a refresh has to make another before the network can answer
  // in the new mode.
  refresh();
  a.answer({.available = true,
            .imageUrl = server.url("/ad.png"),
            .adUrl = "https://landing.example/\"offer\""});
  EXPECT_TRUE(vendrix->networks()[0].usesWebPopup);
  // The quotes of the address must be escaped, or the first of them would end the href attribute
  // early.
  EXPECT_NE(vendrix->lastPage().find("href=\"https://landing.example/&quot;offer&quot;\""),
            std::string::npos);
  EXPECT_NE(vendrix->lastPage().find("<img src=\"" + server.url("/ad.png") + "\"/>"),
            std::string::npos);
}

TEST_F(VendrixRotationTest, ImageAdsSlideInAndOutWithTheAnimation) {
  serve("/ad.png", std::string(64, 'x'), 200, "image/png");
  auto& a = add("a", 100, 1);
  vendrix->useAnimation(-320, 300, 400);
  vendrix->start();
  vendrix->show();
  const AdResponse image{
      .available = true, .imageUrl = server.url("/ad.png"), .adUrl = "https://landing.example/"};
  a.answer(image);
  settle();
  // The first picture comes in from the target position.
  const auto first = vendrix->adPicture();
  ASSERT_NE(first, nullptr);
  EXPECT_LT(vendrix->adGroup()->x(), 0);
  app->runtime.step(250);
  // Remembered to prove at the end that a full slide out and in brings the group back to the same
  // height.
  const double restY = vendrix->adGroup()->y();
  EXPECT_EQ(vendrix->adGroup()->x(), 0);

  // A second later, so the new picture has a file of its own.
  app->runtime.step(1000);
  refresh();
  a.answer(image);
  settle();
  // The old picture leaves with the group before the new one is put in.
  EXPECT_EQ(vendrix->adPicture(), first);
  app->runtime.step(250);
  EXPECT_NE(vendrix->adPicture(), first);
  EXPECT_EQ(first->parent(), nullptr);
  // Replacing a picture also deletes its downloaded file, so temporary files do not gather with
  // each refresh.
  EXPECT_FALSE(app->runtime.files().exists(first->file(), platform::BaseFolder::Temporary));
  app->runtime.step(250);
  EXPECT_EQ(vendrix->adGroup()->x(), 0);
  EXPECT_EQ(vendrix->adGroup()->y(), restY);
}

}  // namespace
}  // namespace glyphtale
