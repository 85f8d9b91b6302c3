/*
 * Checks what a bonus document from the server may change in the game: the badge number, the done
 * flags, and the actions, rewards, colours, texts and links read from it. The fixture tests serve
 * a document to a fresh app, run its start check and look at the flags and the badge, while the
 * plain tests call the reader functions directly on JSON. A value of the wrong type generally
 * counts as absent, numbers out of range are brought back into it, and names and links are limited
 * in number or length.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ads/bonus_document.hpp"
#include "ads/remote_fixture.hpp"
#include "ads/remote_lookup.hpp"

namespace glyphtale {
namespace {

using nlohmann::json;

class BonusCoinsTest : public test_support::RemoteFixture {
 protected:
  // A first start whose check accepts `document` with the given actions already done.
  void acceptOnFirstStart(const std::string& document, const std::set<std::string>& done) {
    // The old app goes before its folder is wiped, so the new one finds no cache or throttle stamp
    // and must fetch.
    app.reset();
    std::filesystem::remove_all(documents());
    answer(document);
    startApp();
    // The flags are set between start and check, because the check resets some of them and counts
    // the rest.
    for (const std::string& action : done) app->db->unlock("bonus_" + action);
    runStartCheck();
  }
};

TEST_F(BonusCoinsTest, TheBadgeOfANewDocument) {
  // `done` holds the actions unlocked before the check; an empty `badge` means that no number is
  // set.
  struct Case {
    std::string document;
    std::set<std::string> done;
    std::optional<int> badge;
  };
  // A usable iconInfo wins over counting: 3 stays 3 although both actions are done. Otherwise the
  // badge counts the offered actions not yet done, after the resets: with both done and "sms"
  // reset, the result is 1. dontUpdateIconInfo works only as a real boolean, so the string "true"
  // still gives the count of 2. An empty list for app code and language is a valid answer, giving
  // 0 instead of falling back to a longer list.
  const Case cases[] = {
      {R"({"bonusActions":["rate","sms"],"dontUpdateIconInfo":true,"iconInfo":3})", {}, {}},
      {R"({"bonusActions":["rate","sms"],"iconInfo":3})", {"rate", "sms"}, 3},
      {R"({"bonusActions":["rate","sms"],"iconInfo":100000})", {}, kMaxBadgeNumber},
      {R"({"bonusActions":["rate","sms"],"iconInfo":2.5})", {}, 2},
      {R"({"bonusActions":["rate","sms"],"dontUpdateIconInfo":"true"})", {}, 2},
      {R"({"bonusActions":["rate","sms"]})", {"rate"}, 1},
      {R"({"bonusActions":["rate","sms"]})", {"rate", "sms"}, 0},
      {R"({"bonusActions":["rate","sms"],"resetBonusActions":["sms",4,"nosuch"]})",
       {"rate", "sms"},
       1},
      // Actions without a done flag are never offered, so they are not counted.
      {R"({"bonusActions":["rate","nosuch"]})", {}, 1},
      // The lists of the app code and language go first, a list of another type is skipped.
      {R"({"bonusActions":["rate"],"bonusActions_t71":["rate","sms","fblike"]})", {}, 3},
      {R"({"bonusActions":["rate"],"bonusActions_t71":["rate","fblike"],"bonusActions_t71_en":[]})",
       {},
       0},
      {R"({"bonusActions":["rate"],"bonusActions_en":["rate","sms"]})", {}, 2},
      {R"({"bonusActions":["rate"],"bonusActions_t71":"sms"})", {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    acceptOnFirstStart(c.document, c.done);
    EXPECT_EQ(app->bonusCoins->bonusActionsAvailable(), c.badge);
  }
}

TEST_F(BonusCoinsTest, ANewDocumentResetsTheFlagsItNames) {
  // "twitter" is reset although the document does not offer it: the two lists are independent. The
  // object and the unknown "x" are passed over.
  acceptOnFirstStart(R"({"bonusActions":["rate"],"resetBonusActions":["rate","twitter",{},"x"]})",
                     {"rate", "twitter", "fblike"});
  EXPECT_FALSE(app->db->isUnlocked("bonus_rate"));
  EXPECT_FALSE(app->db->isUnlocked("bonus_twitter"));
  EXPECT_TRUE(app->db->isUnlocked("bonus_fblike"));
}

TEST_F(BonusCoinsTest, NamesFromTheDocumentReachUsageEventsOnlyCheckedAndCapped) {
  // As much as fits under the size cap: a very long name and very many of them.
  std::string many;
  // Each name brings its own leading comma, so the string can be added after any element of a
  // list.
  for (int i = 0; i < 5'000; ++i) many += ",\"nosuch" + std::to_string(i) + "\"";
  // Duplicates, an overlong name, a space, markup and an empty name, which must all be filtered
  // out of the resets.
  const std::string odd = R"("rate","rate",")" + std::string(100'000, 'x') + R"(","a b","<i>","")";
  acceptOnFirstStart(R"({"bonusActions":["rate","rate","a b")" + many +
                         R"(],"resetBonusActions":[)" + odd + many + R"(,"sms"]})",
                     {"rate", "sms"});
  // Only the names of done flags are reset and reported, each once.
  EXPECT_FALSE(app->db->isUnlocked("bonus_rate"));
  EXPECT_TRUE(app->db->isUnlocked("bonus_sms"));  // past the cap
  int locked = 0;
  for (const std::string& event : sessionAnalytics->events) {
    // An event that carried the name of 100,000 letters would break this limit. The message is cut
    // to 80 characters to keep a failure readable.
    EXPECT_LE(event.size(), 64u) << event.substr(0, 80);
    locked += event.starts_with("db_locked_") ? 1 : 0;
  }
  // "rate" stands twice in the reset list but is locked, and reported, once.
  EXPECT_EQ(locked, 1);
  const auto offered = bonusActionList(live(), "t71", "en", {});
  // The second "rate" and "a b" are dropped without leaving a gap, so "nosuch0" comes directly
  // after "rate", and the list then fills up to the cap.
  EXPECT_EQ(offered.size(), kMaxActionNames);
  EXPECT_EQ(offered.front(), "rate");
  EXPECT_EQ(offered[1], "nosuch0");
}

TEST(BonusDocument, LinksLongerThanTheCapCountAsAbsent) {
  const std::string fits = "https://example.com/" + std::string(kMaxLinkLength - 20, 'a');
  const json document = {{"bonusActionsLinks_en", {{"fits", fits}, {"long", fits + "a"}}}};
  EXPECT_EQ(bonusActionLink(document, "fits", "en"), fits);
  EXPECT_EQ(bonusActionLink(document, "long", "en"), std::nullopt);
}

TEST_F(BonusCoinsTest, ADocumentWithWrongTypesEverywhereIsIgnoredOrReadAsAbsent) {
  // Without a list of actions it is no document at all.
  acceptOnFirstStart(
      R"({"date":{},"bonusActions":"rate","resetBonusActions":["rate"],"iconInfo":4})", {"rate"});
  // The reset list is well formed here, but a rejected document must not reach the flags.
  EXPECT_TRUE(app->db->isUnlocked("bonus_rate"));
  EXPECT_FALSE(app->bonusCoins->bonusActionsAvailable());
  EXPECT_EQ(live(), json::object());

  // With one, every other key of the wrong type counts as absent.
  acceptOnFirstStart(R"({"date":[1],"bonusActions":["rate",null,"sms"],"resetBonusActions":"rate",
      "iconInfo":"7","dontUpdateIconInfo":1,"bonusActionsValuesReveals":["rate"],
      "bonusActionsColors":{"rate":"green"},"bonusActionsText_en":"Rate",
      "bonusActionsLinks_en":{"rate":7}})",
                     {"rate"});
  EXPECT_TRUE(app->db->isUnlocked("bonus_rate"));
  // The string "7" is no iconInfo, so the actions are counted: "rate" is done, "sms" is not, and
  // null is skipped.
  EXPECT_EQ(app->bonusCoins->bonusActionsAvailable(), 1);
  EXPECT_EQ(bonusActionList(live(), "t71", "en", {}), (std::vector<std::string>{"rate", "sms"}));
  EXPECT_FALSE(bonusActionReward(live(), "rate", true));
  EXPECT_FALSE(bonusActionColor(live(), "rate"));
  EXPECT_FALSE(bonusActionText(live(), "rate", "en"));
  EXPECT_FALSE(bonusActionLink(live(), "rate", "en"));
}

TEST_F(BonusCoinsTest, ASameDateLeavesFlagsAndBadgeAlone) {
  acceptOnFirstStart(R"({"date":"a","bonusActions":["rate"],"iconInfo":5})", {});
  // Badge and flag are moved away from what the document would set, so applying it again would
  // show in both.
  app->bonusCoins->setBonusActionsAvailable(std::nullopt);
  app->db->unlock("bonus_rate");
  answer(R"({"date":"a","bonusActions":["rate"],"resetBonusActions":["rate"],"iconInfo":5})");
  // 11 s is past the throttle of 10 s, so the second answer really is fetched and compared.
  app->runtime.step(11'000);
  checkBonus();
  EXPECT_TRUE(app->db->isUnlocked("bonus_rate"));
  EXPECT_FALSE(app->bonusCoins->bonusActionsAvailable());
}

TEST(BonusDocument, ReadersTakeOnlyWhatTheGameCanUse) {
  // The raw string needs its own delimiter, since the text contains a closing bracket followed by
  // a quote in the "url1" link.
  const json document = json::parse(R"json({
    "bonusActions": ["rate", 7, "sms"],
    "bonusActions_fr": ["url1"],
    "bonusActionsValuesReveals": {"rate": 4, "sms": "2", "fblike": 1e9, "twitter": -3,
                                  "url1": 0, "url2": 2.5},
    "bonusActionsValues": {"rate": 9},
    "bonusActionsColors": {"rate": [10, 20.4, 300], "sms": [1, 2], "fblike": [1, "2", 3],
                           "url1": [-1, 0, 255]},
    "bonusActionsText_fr": {"rate": "Noter"},
    "bonusActionsText_en": {"rate": "Rate", "sms": "Text", "url1": 5},
    "bonusActionsLinks_fr": {"url1": "javascript:alert(1)", "url2": "https://fr.example/2"},
    "bonusActionsLinks_en": {"url1": "https://en.example/1", "url3": "file:///etc/passwd",
                             "url4": "HTTP://en.example/4"}
  })json");
  const std::vector<std::string> builtIn{"fblike"};

  EXPECT_EQ(bonusActionList(document, "t71", "en", builtIn),
            (std::vector<std::string>{"rate", "sms"}));
  EXPECT_EQ(bonusActionList(document, "t71", "fr", builtIn), std::vector<std::string>{"url1"});
  EXPECT_EQ(bonusActionList(json::object(), "t71", "en", builtIn), builtIn);
  // A document that is not even an object gives the built-in list too.
  EXPECT_EQ(bonusActionList(json::array(), "t71", "en", builtIn), builtIn);

  // Whole numbers are brought into range, so 1e9 becomes the maximum and -3 becomes 0. A string or
  // a fraction gives no reward at all.
  const struct {
    const char* action;
    std::optional<int> reveals;
  } rewards[] = {{"rate", 4},    {"sms", {}}, {"fblike", kMaxBonusReward},
                 {"twitter", 0}, {"url1", 0}, {"url2", {}},
                 {"nosuch", {}}};
  for (const auto& r : rewards) {
    EXPECT_EQ(bonusActionReward(document, r.action, true), r.reveals) << r.action;
  }
  // The last argument picks the table: true reads the reveals, false the other values, where "sms"
  // has no entry.
  EXPECT_EQ(bonusActionReward(document, "rate", false), 9);
  EXPECT_FALSE(bonusActionReward(document, "sms", false));

  // Turns a colour into a list of numbers that can be compared directly. Components are rounded or
  // cut to whole numbers and held within 0 to 255, but a wrong count or a string among them voids
  // the colour.
  const auto color = [&](const char* action) -> std::optional<std::vector<int>> {
    const auto found = bonusActionColor(document, action);
    if (!found) return std::nullopt;
    return std::vector<int>{found->r, found->g, found->b};
  };
  EXPECT_EQ(color("rate"), (std::vector<int>{10, 20, 255}));
  EXPECT_EQ(color("url1"), (std::vector<int>{0, 0, 255}));
  EXPECT_FALSE(color("sms"));
  EXPECT_FALSE(color("fblike"));

  EXPECT_EQ(bonusActionText(document, "rate", "fr"), "Noter");
  // German has no table, so the English text is used.
  EXPECT_EQ(bonusActionText(document, "rate", "de"), "Rate");
  EXPECT_EQ(bonusActionText(document, "sms", "fr"), "Text");
  EXPECT_FALSE(bonusActionText(document, "url1", "en"));

  // Only web links, and a language's link that is not one gives way to the English one.
  EXPECT_EQ(bonusActionLink(document, "url1", "fr"), "https://en.example/1");
  EXPECT_EQ(bonusActionLink(document, "url2", "fr"), "https://fr.example/2");
  // The fallback goes to English only: a link found just in the French table is not offered to
  // English.
  EXPECT_FALSE(bonusActionLink(document, "url2", "en"));
  EXPECT_FALSE(bonusActionLink(document, "url3", "en"));
  EXPECT_EQ(bonusActionLink(document, "url4", "sv"), "HTTP://en.example/4");
}

}  // namespace
}  // namespace glyphtale
