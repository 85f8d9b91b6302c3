/*
 * Drives the promo alert against a local content server: a test serves a JSON document as
 * pa_ios.txt, starts the game, runs later checks, then reads the alert, the analytics events and
 * the opened addresses. The document must be served before the start, because the start-up check
 * only stamps pa.cfg and a later check shows the alert.
 */
#include <gtest/gtest.h>

#include <string>

#include "promotion/promo_fixture.hpp"

namespace glyphtale::test_support {
namespace {

using nlohmann::json;

class PromoAlertTest : public PromoFixture {
 protected:
  void publish(const json& document) { serve("pa_ios.txt", document.dump()); }
  // Null while no alert is up, so tests assert it before reading its fields.
  const platform::Alert* alert() const { return app->alerts.shown(); }
};

TEST_F(PromoAlertTest, TheActionButtonDoesWhatTheEntrySays) {
  struct Case {
    const char* name;
    json entry;
    const char* event;
    // Empty when no opened address is expected.
    std::optional<std::string> opened;
  };
  const Case cases[] = {
      {"link", {{"link_en", "https://tovrane.example/new"}}, "link", "https://tovrane.example/new"},
      {"rate", {{"link_en", "rate"}}, "rate", std::nullopt},
      {"none", {{"link_en", "none"}}, "noaction", std::nullopt},
      {"revmob without its SDK", {{"link_en", "revmob"}}, "noaction", std::nullopt},
      {"a scheme we do not open", {{"link_en", "javascript:alert(1)"}}, "noaction", std::nullopt},
      {"no action: the maker's site", json::object(), "link", "https://www.tovrane.example"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the previous case's stamp; otherwise this start would not count as the first check of
    // an installation.
    freshDocuments();
    publish(promoDocument("a1", c.entry));
    startAndStamp();
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(readDocument("pa.cfg"), "first");
    checkAlertLater();
    ASSERT_NE(alert(), nullptr);
    // Only the growth from here counts, so addresses opened earlier do not matter.
    const std::size_t opened = launcher->opened().size();
    forgetEvents();
    // Buttons count from 1: with the default labels, 1 is Cancel and 2 is OK.
    ASSERT_TRUE(app->alerts.press(2));
    EXPECT_TRUE(sent("alertpromo", c.event));
    if (c.opened) {
      ASSERT_EQ(launcher->opened().size(), opened + 1);
      EXPECT_EQ(launcher->opened().back(), *c.opened);
    } else if (std::string(c.event) == "rate") {
      EXPECT_TRUE(sent("rate", "rateOpened_alertpromo"));
    } else {
      EXPECT_EQ(launcher->opened().size(), opened);
    }
  }
}

TEST_F(PromoAlertTest, AnEntryWithoutTextsShowsTheDefaults) {
  publish(promoDocument("a1", json::object()));
  startAndStamp();
  checkAlertLater();
  ASSERT_NE(alert(), nullptr);
  EXPECT_EQ(alert()->title, "Check it out!");
  EXPECT_EQ(alert()->message, "Check out more cool apps by Tovrane!");
  EXPECT_EQ(alert()->buttons, (std::vector<std::string>{"Cancel", "OK"}));
  ASSERT_TRUE(app->alerts.press(1));
  EXPECT_TRUE(sent("alertpromo", "closed"));
}

TEST_F(PromoAlertTest, OnceOnlyRules) {
  struct Case {
    const char* name;
    json entry;
    std::vector<bool> shows;  // at the checks after the one that stamps
  };
  // Frequency 2 shows at checks 1, 3 and 5. No integer type holds 1e300, yet it must act as a high
  // limit and not end the repeats.
  const Case cases[] = {
      {"no frequency: once, whatever totaltimes", {{"totaltimes", 5}}, {true, false, false}},
      {"frequency 1, totaltimes 1", {{"frequency", 1}, {"totaltimes", 1}}, {true, false, false}},
      {"frequency 2", {{"frequency", 2}}, {true, false, true, false, true}},
      {"paid", {{"displayfor", "paid"}}, {false, false}},
      {"huge totaltimes", {{"frequency", 1}, {"totaltimes", 1e300}}, {true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshDocuments();
    publish(promoDocument("a1", c.entry));
    startAndStamp();
    for (const bool shows : c.shows) {
      checkAlertLater();
      EXPECT_EQ(alert() != nullptr, shows);
      // Closes the alert, so that one seen after the next check was put up by that check.
      if (alert() != nullptr) app->alerts.press(1);
    }
  }
}

TEST_F(PromoAlertTest, ANewDocumentNamingNoPromotionEndsTheRepeats) {
  publish(promoDocument("a1", {{"frequency", 1}}));
  startAndStamp();
  checkAlertLater();
  ASSERT_NE(alert(), nullptr);
  app->alerts.press(1);
  // The app code now leads to "none". With frequency 1 the old entry would be due again, and the
  // second check below proves that it does not come back from stored state.
  serve("pa_ios.txt", json{{"date", "a2"}, {"promopairs", {{"t71", "none"}}}}.dump());
  checkAlertLater();
  EXPECT_EQ(alert(), nullptr);
  checkAlertLater();
  EXPECT_EQ(alert(), nullptr);
}

}  // namespace
}  // namespace glyphtale::test_support
