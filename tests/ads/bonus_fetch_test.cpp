/*
 * Checks how the bonus document is fetched, compared with the cached copy in bc.cfg and put in
 * force. A check first consults the throttle stamp, then asks the server, and falls back to the
 * cache when there is no usable answer. An accepted answer is written to the cache before it takes
 * effect; one with the cache's date is dropped in favour of the cache. The expected lists of usage
 * events spell out the path taken, in order. The tests run the app against a local server and
 * reset app and folder wherever a case needs a first start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ads/remote_fixture.hpp"

namespace glyphtale {
namespace {

using Events = std::vector<std::string>;

class BonusFetch : public test_support::RemoteFixture {
 protected:
  // The done flag that new documents in these tests reset.
  bool rateDone() { return app->db->isUnlocked("bonus_rate"); }
};

// The state of bc.cfg before the start. NoDates is a good document without a date, which is
// compared with an answer that has none either.
enum class Cache { None, Corrupt, SameDate, OtherDate, NoDates };
// What the check gets back. NoList is proper JSON that lacks the list of actions.
enum class Answer { NetworkError, NotJson, NoList, Valid };

// Which document is in force after the check.
enum class Live { Nothing, Old, New };

// One combination of cache and answer, with the events expected in order and the document that
// ends up in force.
struct FetchCase {
  Cache cache;
  Answer answer;
  Events events;
  Live live;
};

constexpr const char* kNew = "new";

// The corrupt text breaks off before its closing brackets, so it fails in the parser. The "tag"
// key tells the cached document from the fetched one. The empty text for None is never written to
// disk.
std::string cachedText(Cache cache) {
  switch (cache) {
    case Cache::None:
      return "";
    case Cache::Corrupt:
      return R"({"date":"1","bonusActions":["rate")";
    case Cache::NoDates:
      return R"({"bonusActions":["rate"],"tag":"old"})";
    default:
      return R"({"date":"1","bonusActions":["rate"],"tag":"old"})";
  }
}

std::string answerText(Cache cache, Answer answer) {
  switch (answer) {
    case Answer::NotJson:
      return "<html>503</html>";
    case Answer::NoList:
      // The key lacks its final "s", so there is no list of actions. The reset list is there to
      // show that a rejected answer leaves the flags alone.
      return R"({"date":"9","bonusAction":["rate"],"resetBonusActions":["rate"]})";
    default:
      break;
  }
  // The cached date is "1", so only the SameDate case repeats it. A cache without dates gets an
  // answer without one, and the two then count as equal.
  const std::string date = cache == Cache::NoDates    ? ""
                           : cache == Cache::SameDate ? R"("date":"1",)"
                                                      : R"("date":"2",)";
  return "{" + date + R"("bonusActions":["rate","sms"],"resetBonusActions":["rate"],"tag":"new"})";
}

TEST_F(BonusFetch, EveryCacheMeetsEveryAnswer) {
  const Events cached{"loadedCorrectly"};
  const Events broken{"jsonparserror", "arrayerror_setUpBonusCoinsOnline"};
  // Builds the events of a check that ends up at the cache: what happened before, then
  // "offlinefile", then the events of installing the cached text. `install` is empty when there is
  // no cache to install.
  const auto offline = [](Events before, const Events& install) {
    before.push_back("offlinefile");
    before.insert(before.end(), install.begin(), install.end());
    return before;
  };
  const Events net{"rechecking"};
  const Events notJson{"rechecking", "onlinefile", "jsonparserror", "error_noCorrectNewFile"};
  const Events noList{"rechecking", "onlinefile", "error_noCorrectNewFile"};
  // All 20 pairs of five caches and four answers. A good answer takes effect unless the dates
  // match. Every failed answer leaves a good cache in force, and with a missing or corrupt cache
  // it leaves nothing.
  const FetchCase cases[] = {
      {Cache::None, Answer::NetworkError, offline(net, {}), Live::Nothing},
      {Cache::None, Answer::NotJson, offline(notJson, {}), Live::Nothing},
      {Cache::None, Answer::NoList, offline(noList, {}), Live::Nothing},
      {Cache::None,
       Answer::Valid,
       {"rechecking", "onlinefile", "noFileGetNewOne", "loadedCorrectly"},
       Live::New},
      {Cache::Corrupt, Answer::NetworkError, offline(net, broken), Live::Nothing},
      {Cache::Corrupt, Answer::NotJson, offline(notJson, broken), Live::Nothing},
      {Cache::Corrupt, Answer::NoList, offline(noList, broken), Live::Nothing},
      {Cache::Corrupt,
       Answer::Valid,
       {"rechecking", "onlinefile", "jsonparserror", "noOldbutNewFile", "loadedCorrectly"},
       Live::New},
      {Cache::SameDate, Answer::NetworkError, offline(net, cached), Live::Old},
      {Cache::SameDate, Answer::NotJson, offline(notJson, cached), Live::Old},
      {Cache::SameDate, Answer::NoList, offline(noList, cached), Live::Old},
      {Cache::SameDate,
       Answer::Valid,
       {"rechecking", "onlinefile", "sameValues", "loadedCorrectly"},
       Live::Old},
      {Cache::OtherDate, Answer::NetworkError, offline(net, cached), Live::Old},
      {Cache::OtherDate, Answer::NotJson, offline(notJson, cached), Live::Old},
      {Cache::OtherDate, Answer::NoList, offline(noList, cached), Live::Old},
      {Cache::OtherDate,
       Answer::Valid,
       {"rechecking", "onlinefile", "notSameValueInFiles", "loadedCorrectly"},
       Live::New},
      {Cache::NoDates, Answer::NetworkError, offline(net, cached), Live::Old},
      {Cache::NoDates, Answer::NotJson, offline(notJson, cached), Live::Old},
      {Cache::NoDates, Answer::NoList, offline(noList, cached), Live::Old},
      {Cache::NoDates,
       Answer::Valid,
       {"rechecking", "onlinefile", "sameValues", "loadedCorrectly"},
       Live::Old},
  };
  for (const FetchCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "cache " << static_cast<int>(c.cache) << ", answer "
                                    << static_cast<int>(c.answer));
    // The app is closed before its folder is removed, and the cache is written before the next
    // start, so each case begins from the files it names.
    app.reset();
    std::filesystem::remove_all(documents());
    std::filesystem::create_directories(documents());
    const std::string cache = cachedText(c.cache);
    if (c.cache != Cache::None) writeDocument("bc.cfg", cache);
    const std::string body = answerText(c.cache, c.answer);
    answer(body);
    // Offline, the body set above is never delivered.
    if (c.answer == Answer::NetworkError) goOffline();
    startApp();
    // The flag is set before the check so that a reset by the document can be seen.
    app->db->unlock("bonus_rate");
    runStartCheck();

    EXPECT_EQ(takeEvents(), c.events);
    const bool accepted = c.live == Live::New;
    switch (c.live) {
      case Live::Nothing:
        EXPECT_EQ(live(), nlohmann::json::object());
        break;
      case Live::Old:
        EXPECT_EQ(live().value("tag", ""), "old");
        break;
      case Live::New:
        EXPECT_EQ(live().value("tag", ""), kNew);
        break;
    }
    // An accepted answer is stored exactly as it was received. In the other cases the file keeps
    // its old text, even a corrupt one, and a missing file is not created.
    EXPECT_EQ(readDocument("bc.cfg"), accepted                 ? std::optional(body)
                                      : c.cache == Cache::None ? std::nullopt
                                                               : std::optional(cache));
    // Only an accepted document resets flags and sets the badge.
    EXPECT_EQ(rateDone(), !accepted);
    // The reset of "rate" comes before the count, so both "rate" and "sms" are open and the badge
    // is 2. Without the reset it would be 1.
    EXPECT_EQ(app->bonusCoins->bonusActionsAvailable(), accepted ? std::optional(2) : std::nullopt);
    // Points the next case back at the server after a case that went offline.
    settings.contentHost = server.url("");
  }
}

TEST_F(BonusFetch, AsksForThePlatformsFileAndNoCachedCopy) {
  // An empty list is still a list, so this is a valid document.
  answer(R"({"bonusActions":[]})");
  startApp();
  runStartCheck();
  startApp(BuildKind::Release, {.platformName = "Android", .environment = "simulator"});
  // The stamp of the first start would hold back the second request; 0 makes it due.
  app->propertyBag.setProperty("laststartxcns", 0.0);
  runStartCheck();
  EXPECT_EQ(paths(), (std::vector<std::string>{"xtra_ios.txt", "xtra_android.txt"}));
  EXPECT_EQ(cacheControl(), "no-cache");
}

// A request is due only when more than 10 s have passed: a stamp 10 s old is too fresh, one 11 s
// old is not. A stamp in the future, text that is no number, a number too large for a double and a
// boolean all count as due, so a damaged stamp cannot block the checks.
TEST_F(BonusFetch, TheThrottleIsStrictAndDistrustsOddStamps) {
  const double now = kNow;
  struct Stamp {
    std::optional<PropertyValue> value;
    bool due;
  };
  // Without a stamp, or an empty one, the time in memory counts: 0 at start, then the time of
  // the last request.
  const Stamp stamps[] = {
      {now - 10, false},  {now - 11, true},           {std::to_string(now - 10), false},
      {now + 3600, true}, {std::string("abc"), true}, {std::string("1e400"), true},
      {true, true},       {std::string(""), false},   {std::nullopt, false},
  };
  // The empty stamp leaves the 0 in memory to decide, so the first check is due.
  writeDocument("s.cfg", "laststartxcns=\n");
  answer(R"({"bonusActions":["rate"]})");
  startApp();
  runStartCheck();
  EXPECT_EQ(takeEvents().at(0), "rechecking");
  for (const Stamp& stamp : stamps) {
    SCOPED_TRACE(stamp.value ? propertyText(*stamp.value) : "none");
    app->propertyBag.setProperty("laststartxcns", stamp.value);
    // Comparing the hits before and after shows whether the server was really asked, beyond what
    // the event says.
    const int before = hits;
    checkBonus();
    EXPECT_EQ(hits - before, stamp.due ? 1 : 0);
    EXPECT_EQ(takeEvents().at(0), stamp.due ? "rechecking" : "notrechecking");
  }
}

TEST_F(BonusFetch, AFailedRequestStillStampsAndTheNextCheckUsesTheCache) {
  writeDocument("bc.cfg", R"({"bonusActions":["sms"],"tag":"old"})");
  goOffline();
  startApp();
  runStartCheck();
  EXPECT_EQ(takeEvents(), (Events{"rechecking", "offlinefile", "loadedCorrectly"}));
  // The stamp is set although the request failed; otherwise each return while offline would start
  // a new request.
  EXPECT_EQ(app->propertyBag.getProperty("laststartxcns"), std::optional<PropertyValue>(kNow));

  // Exactly 10 s is not yet enough. The 1 s added below makes the request due.
  app->runtime.step(10'000);
  checkBonus();
  EXPECT_EQ(takeEvents(), (Events{"notrechecking", "offlinefile", "loadedCorrectly"}));
  app->runtime.step(1'000);
  checkBonus();
  EXPECT_EQ(takeEvents().front(), "rechecking");
}

TEST_F(BonusFetch, ARestartWithinTheIntervalUsesTheCache) {
  answer(R"({"date":"1","bonusActions":["sms"],"tag":"first"})");
  startApp();
  runStartCheck();
  // The new answer waits on the server, but the second start is held back by the stamp the first
  // one left on disk. The document in force is therefore still "first".
  answer(R"({"date":"2","bonusActions":["sms"],"tag":"second"})");
  startApp();
  runStartCheck();
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(takeEvents(), (Events{"notrechecking", "offlinefile", "loadedCorrectly"}));
  EXPECT_EQ(live().value("tag", ""), "first");
}

TEST_F(BonusFetch, TheSwitchTurnsTheDocumentOff) {
  // The cache is good and the old stamp would allow a request, so only the switch can explain that
  // nothing happens.
  writeDocument("s.cfg", "xcns=false\nlaststartxcns=5\n");
  writeDocument("bc.cfg", R"({"bonusActions":["sms"]})");
  answer(R"({"bonusActions":["sms"]})");
  startApp();
  runStartCheck();
  // A return to the app is the other way to start a check, and it must respect the switch as well.
  app->runtime.queueSystemEvent({.type = platform::SystemEventType::ApplicationResume});
  app->runtime.step(1'000);
  finishRequests();
  EXPECT_EQ(hitsOf("xtra_ios.txt"), 0);
  EXPECT_EQ(takeEvents(), Events{});
  EXPECT_EQ(live(), nlohmann::json::object());
  // The stamp is back at 0, so no old time is left to hold back a later check.
  EXPECT_EQ(propertyText(*app->propertyBag.getProperty("laststartxcns")), "0");
}

TEST_F(BonusFetch, ADocumentOverTheCapIsAFailedRequest) {
  // The padding alone fills the cap, so the rest of the JSON takes the document over it.
  answer(R"({"bonusActions":["rate"],"pad":")" + std::string(kDefaultMaxDocumentBytes, 'x') +
         R"("})");
  startApp();
  runStartCheck();
  // There is no "onlinefile": the answer is treated as if the server had not been reached. No
  // cache exists either, so nothing follows "offlinefile".
  EXPECT_EQ(takeEvents(), (Events{"rechecking", "offlinefile"}));
  EXPECT_FALSE(readDocument("bc.cfg"));
  EXPECT_EQ(live(), nlohmann::json::object());
}

// A valid document of exactly `size` bytes.
std::string documentOfSize(std::size_t size) {
  const std::string head = R"({"bonusActions":["rate"],"pad":")";
  const std::string tail = R"("})";
  // `size` must be at least the length of head and tail together, because the unsigned subtraction
  // would wrap around below that.
  return head + std::string(size - head.size() - tail.size(), 'x') + tail;
}

TEST_F(BonusFetch, TheCapHoldsToTheByteForAnswersAndCaches) {
  // `fetched` are the events when the document comes from the server, `cached` those when the same
  // text lies in bc.cfg and the app is offline.
  struct Case {
    std::size_t size;
    Events fetched;
    Events cached;
  };
  const Case cases[] = {
      {kDefaultMaxDocumentBytes,
       {"rechecking", "onlinefile", "noFileGetNewOne", "loadedCorrectly"},
       {"rechecking", "offlinefile", "loadedCorrectly"}},
      {kDefaultMaxDocumentBytes + 1,
       {"rechecking", "offlinefile"},
       {"rechecking", "offlinefile", "jsonparserror", "arrayerror_setUpBonusCoinsOnline"}},
  };
  // Kept because the second half of each case goes offline, and the next case needs the server
  // again.
  const std::string online = settings.contentHost;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const std::string document = documentOfSize(c.size);
    ASSERT_EQ(document.size(), c.size);
    // Through the net layer.
    settings.contentHost = online;
    app.reset();
    std::filesystem::remove_all(documents());
    answer(document);
    startApp();
    runStartCheck();
    EXPECT_EQ(takeEvents(), c.fetched);
    // Only the document of exactly the cap's size gets into the cache; one byte more and no file
    // is written.
    EXPECT_EQ(readDocument("bc.cfg").has_value(), c.size == kDefaultMaxDocumentBytes);
    // Through the cache's decoder.
    app.reset();
    std::filesystem::remove_all(documents());
    writeDocument("bc.cfg", document);
    // With no server to ask, the check has to decode the cache. One byte over the cap is reported
    // as a parse error although the JSON itself is valid.
    goOffline();
    startApp();
    runStartCheck();
    EXPECT_EQ(takeEvents(), c.cached);
  }
}

TEST_F(BonusFetch, ACacheOverTheCapDoesNotDecode) {
  writeDocument("bc.cfg", R"({"bonusActions":["rate"],"pad":")" +
                              std::string(kDefaultMaxDocumentBytes, 'x') + R"("})");
  goOffline();
  startApp();
  runStartCheck();
  EXPECT_EQ(takeEvents(), (Events{"rechecking", "offlinefile", "jsonparserror",
                                  "arrayerror_setUpBonusCoinsOnline"}));
}

TEST_F(BonusFetch, ACacheThatCannotBeWrittenChangesNothing) {
  // A folder where the cache should be: it can be neither read nor replaced.
  std::filesystem::create_directories(documents() / "bc.cfg");
  answer(R"({"bonusActions":["rate","sms"],"resetBonusActions":["rate"]})");
  startApp();
  // Two rounds, one at the start and one after the throttle has run out, must go the same way. The
  // failed write may not leave the answer behind as the known document, or the second round would
  // differ.
  for (int round = 0; round < 2; ++round) {
    app->db->unlock("bonus_rate");
    if (round == 0) {
      runStartCheck();
    } else {
      app->runtime.step(11'000);
      checkBonus();
    }
    // The failed write takes the place of "loadedCorrectly". Since writing comes before
    // installing, flag, badge and document in force stay as they were.
    EXPECT_EQ(takeEvents(),
              (Events{"rechecking", "onlinefile", "noFileGetNewOne", "errorhandlingfile"}));
    EXPECT_TRUE(rateDone());
    EXPECT_FALSE(app->bonusCoins->bonusActionsAvailable());
    EXPECT_EQ(live(), nlohmann::json::object());
  }
}

TEST_F(BonusFetch, ACacheThatDecodesIsComparedByItsDateWhateverItHolds) {
  struct Case {
    std::string cache;
    std::string answer;
    Events events;
    std::string live;  // the tag in force after the check; empty: nothing
  };
  const std::string accepted = "notSameValueInFiles";
  // The dates are compared by JSON type and value: 1 differs from "1", and null differs from a
  // missing date, while two missing dates are equal. A cache that is an array has no date to match
  // "2", so the answer replaces it.
  const Case cases[] = {
      // A cache without its list still has a date to compare; the same date installs it, and
      // so nothing is in force.
      {R"({"bonusActionz":["rate"]})",
       R"({"bonusActions":["sms"],"tag":"new"})",
       {"sameValues", "arrayerror_setUpBonusCoinsOnline"},
       ""},
      {R"({"date":"1","bonusActions":"rate"})",
       R"({"date":"2","bonusActions":["sms"],"tag":"new"})",
       {accepted, "loadedCorrectly"},
       "new"},
      {R"(["not","an","object"])",
       R"({"date":"2","bonusActions":["sms"],"tag":"new"})",
       {accepted, "loadedCorrectly"},
       "new"},
      // Dates are JSON values: any difference is new, the same value is not.
      {R"({"date":{"v":1},"bonusActions":["rate"],"tag":"old"})",
       R"({"date":{"v":2},"bonusActions":["sms"],"tag":"new"})",
       {accepted, "loadedCorrectly"},
       "new"},
      {R"({"date":{"v":1},"bonusActions":["rate"],"tag":"old"})",
       R"({"date":{"v":1},"bonusActions":["sms"],"tag":"new"})",
       {"sameValues", "loadedCorrectly"},
       "old"},
      {R"({"date":[1,2],"bonusActions":["rate"],"tag":"old"})",
       R"({"date":[1],"bonusActions":["sms"],"tag":"new"})",
       {accepted, "loadedCorrectly"},
       "new"},
      {R"({"date":1,"bonusActions":["rate"],"tag":"old"})",
       R"({"date":"1","bonusActions":["sms"],"tag":"new"})",
       {accepted, "loadedCorrectly"},
       "new"},
      {R"({"date":null,"bonusActions":["rate"],"tag":"old"})",
       R"({"bonusActions":["sms"],"tag":"new"})",
       {accepted, "loadedCorrectly"},
       "new"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cache + " then " + c.answer);
    app.reset();
    std::filesystem::remove_all(documents());
    std::filesystem::create_directories(documents());
    writeDocument("bc.cfg", c.cache);
    answer(c.answer);
    startApp();
    runStartCheck();
    // Each answer here is a valid document, so the same two events come first in every case.
    Events expected{"rechecking", "onlinefile"};
    expected.insert(expected.end(), c.events.begin(), c.events.end());
    EXPECT_EQ(takeEvents(), expected);
    EXPECT_EQ(live().value("tag", ""), c.live);
  }
}

TEST_F(BonusFetch, OnlyTextThatDoesNotDecodeIsAParseError) {
  // These bodies are valid JSON but not objects with a list. They are refused with
  // "error_noCorrectNewFile" and without the "jsonparserror" that broken text such as an HTML page
  // gives before it.
  for (const char* body : {R"(["bonusActions"])", "5", R"("bonusActions")", "null"}) {
    SCOPED_TRACE(body);
    app.reset();
    std::filesystem::remove_all(documents());
    answer(body);
    startApp();
    runStartCheck();
    EXPECT_EQ(takeEvents(),
              (Events{"rechecking", "onlinefile", "error_noCorrectNewFile", "offlinefile"}));
  }
}

TEST_F(BonusFetch, ListsOfAnotherTypeAreNoDocument) {
  // The key alone is not enough: its value must be an array. A string or an object under it is
  // refused, and the answer is not cached.
  for (const char* body : {R"({"bonusActions":"rate"})", R"({"bonusActions":{"a":"rate"}})",
                           R"(["bonusActions"])", "5", R"("bonusActions")"}) {
    SCOPED_TRACE(body);
    answer(body);
    app.reset();
    std::filesystem::remove_all(documents());
    startApp();
    runStartCheck();
    const Events events = takeEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "error_noCorrectNewFile"), events.end());
    EXPECT_FALSE(readDocument("bc.cfg"));
  }
}

TEST_F(BonusFetch, RunsHalfASecondAfterStartAndAtEveryReturn) {
  answer(R"({"bonusActions":["sms"]})");
  startApp(BuildKind::Release, {.environment = "simulator"});
  // The check is due at 500 ms, so nothing may have happened 1 ms earlier.
  app->runtime.step(499);
  EXPECT_EQ(takeEvents(), Events{});
  app->runtime.step(1);
  finishRequests();
  EXPECT_EQ(takeEvents(),
            (Events{"rechecking", "onlinefile", "noFileGetNewOne", "loadedCorrectly"}));

  // However short the absence; a second return within 10 s makes no request.
  for (const char* expected : {"notrechecking", "notrechecking"}) {
    app->runtime.queueSystemEvent({.type = platform::SystemEventType::ApplicationSuspend});
    app->runtime.queueSystemEvent({.type = platform::SystemEventType::ApplicationResume});
    app->runtime.step(1'000);
    finishRequests();
    EXPECT_EQ(takeEvents(), (Events{expected, "offlinefile", "loadedCorrectly"}));
  }
  // Three checks, one request.
  EXPECT_EQ(hitsOf("xtra_ios.txt"), 1);
}

TEST_F(BonusFetch, AnAnswerNeverReachesAGoneDocument) {
  answer(R"({"bonusActions":[]})");
  startApp();
  bool answered = false;
  // The document is built directly, outside the app's own bonus module, so the test alone decides
  // when it is destroyed.
  auto document = std::make_unique<RemoteDocument>(
      RemoteDocumentContext{.runtime = &app->runtime,
                            .propertyBag = &app->propertyBag,
                            .events = app->events.get(),
                            .serverRoot = settings.contentHost},
      BonusCoins::documentSettings(),
      RemoteDocumentHooks{.install = [&](const nlohmann::json&) { answered = true; }});
  document->check();
  // The order matters: the document goes while its request is still open, and only then is the
  // answer let in. The install hook must not run for it.
  document.reset();
  finishRequests();
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace glyphtale
