#include <gtest/gtest.h>

#include "ads/mediation/vendrix.hpp"
#include "mediation_fixture.hpp"

namespace glyphtale {
namespace {

class MediationConfigTest : public test_support::MediationFixture {
 protected:
  // Runs initFromUrl on the served document; what done was called with, if it was.
  std::optional<bool> initFrom(const std::string& address) {
    std::optional<bool> result;
    vendrix->initFromUrl(address, [&result](bool ok) { result = ok; });
    settle();
    return result;
  }
};

TEST_F(MediationConfigTest, SetsUpTheNetworksOfTheDocument) {
  serve("/config.json", R"({
    "animation": {"enabled": true, "targetx": -320, "targety": 500, "duration": 400},
    "x": 10, "y": 400, "adDelay": 12, "useWebView": true, "xscale": 2, "yscale": 1,
    "networks": [
      {"name": "vendrix_admob", "weight": 30, "backfillpriority": 2,
       "networkParams": {"publisherId": "a1"}},
      {"name": "vendrix_herewead", "weight": 30},
      {"name": "vendrix_inmobi", "weight": 20, "backfillpriority": 1, "enabled": true},
      {"name": "vendrix_inmobi", "enabled": false}
    ]})",
        200, "application/json");
  makeVendrix();
  EXPECT_EQ(initFrom(server.url("/config.json")), true);
  ASSERT_EQ(vendrix->networks().size(), 2u);
  EXPECT_EQ(vendrix->networks()[0].name, "vendrix_admob");
  EXPECT_EQ(vendrix->networks()[1].name, "vendrix_inmobi");
  EXPECT_EQ(vendrix->adGroup()->x(), 10);
  // The desktop screen is not tall: init moves the area up 10, and the group stands 6 lower.
  ASSERT_FALSE(app->metrics.isTall);
  EXPECT_EQ(vendrix->adGroup()->y(), 396);
  EXPECT_EQ(vendrix->adGroup()->xScale(), 2);
  // Nothing starts the rotation but start.
  EXPECT_EQ(vendrix->currentNetwork(), nullptr);
  EXPECT_TRUE(taken("/admob/mads/gma").empty());
  EXPECT_TRUE(revmob.started.empty());
  ASSERT_EQ(revmob.switches.size(), 1u);
  EXPECT_EQ(revmob.switches[0].isRevMobAds, false);

  vendrix->start();
  EXPECT_EQ(vendrix->ranges()[1].max, 100);
}

TEST_F(MediationConfigTest, HandsTheBannerToTheSecondSdk) {
  serve("/config.json", R"({"isRevMobAds": true, "revMobIdiOS": "ios-id",
    "revMobnagScreenAmount": 3, "isRevMobFullscreenOnFront": "yes",
    "networks": [{"name": "vendrix_admob", "weight": 100}]})",
        200, "application/json");
  makeVendrix();
  EXPECT_EQ(initFrom(server.url("/config.json")), true);
  EXPECT_TRUE(vendrix->networks().empty());
  EXPECT_EQ(revmob.started, std::vector<std::string>{"ios-id"});
  ASSERT_EQ(revmob.switches.size(), 1u);
  EXPECT_EQ(revmob.switches[0].isRevMobAds, true);
  EXPECT_EQ(revmob.switches[0].isRevMobFullscreenOnFront, true);
  EXPECT_EQ(revmob.switches[0].revMobNagScreenAmount, 3);
  EXPECT_EQ(revmob.shows, 1);
  vendrix->start();
  EXPECT_EQ(vendrix->currentNetwork(), nullptr);
}

TEST_F(MediationConfigTest, ADocumentThatCannotBeReadSetsNothingUp) {
  struct Case {
    const char* what;
    std::string body;
    int status;
  };
  const Case cases[] = {
      {"missing", "", 404},
      {"not json", "networks: admob", 200},
      {"a list", R"([{"name": "vendrix_admob"}])", 200},
      {"an error status", R"({"networks": [{"name": "vendrix_admob"}]})", 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    serve("/config.json", c.body, c.status, "application/json");
    makeVendrix();
    EXPECT_EQ(initFrom(server.url("/config.json")), false);
    EXPECT_TRUE(vendrix->networks().empty());
    EXPECT_TRUE(revmob.switches.empty());
  }
  EXPECT_EQ(initFrom("http://127.0.0.1:" + std::to_string(test_support::closedLocalPort())), false);
}

TEST_F(MediationConfigTest, ARunNamingTheDocumentShowsAndRotatesTheMediation) {
  serve("/config.json",
        R"({"adDelay": 5, "y": 518, "networks": [{"name": "vendrix_admob", "weight": 100}]})", 200,
        "application/json");
  serve("/admob/mads/gma", "<html><head></head><body>banner</body></html>");
  settings.adUrl = server.url("/config.json");
  start();
  EXPECT_EQ(app->mediationArea(), app->mediation);
  ASSERT_NE(app->mediation, nullptr);
  settle();
  ASSERT_EQ(taken("/admob/mads/gma").size(), 1u);
  settle();
  EXPECT_FALSE(app->mediation->isHidden());
  EXPECT_TRUE(app->mediation->webPopup().isShown());
  app->runtime.step(5000);
  settle();
  EXPECT_EQ(taken("/admob/mads/gma").size(), 2u);

  // The more-apps screen covers it.
  app->mediationArea()->hide();
  EXPECT_FALSE(app->mediation->webPopup().isShown());
}

TEST_F(MediationConfigTest, ARunWithoutTheDocumentHasNoMediation) {
  start();
  EXPECT_EQ(app->mediationArea(), nullptr);
}

}  // namespace
}  // namespace glyphtale
