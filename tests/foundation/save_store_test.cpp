/*
 * Runs the save store inside a started app: the fixture starts a release build, a test changes
 * values through db(), then reads them back, at times after another start() on the same documents
 * folder. Counts, positions and flags go through the store's own calls, while retrieve and store
 * reach the raw value under a hidden key, which is how tests inspect or spoil what is saved.
 * Toasts and analytics events serve as evidence of what the store reported. The last test needs no
 * app and checks the table of hidden keys and flag tokens by itself.
 */
#include "foundation/save_store.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_fixture.hpp"
#include "foundation/hidden_number.hpp"
#include "foundation/save_keys.hpp"
#include "foundation/status_toast.hpp"
#include "foundation/text_case.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"

namespace glyphtale {
namespace {

class SaveStoreTest : public test_support::AppFixture {
 protected:
  // Release, because a test build throws the saved values away at each start, which would leave
  // nothing for the restart tests to read.
  void SetUp() override { start(BuildKind::Release); }
  // Looks up app->db at every call, so a test can call start() halfway and go on using db()
  // without holding on to an earlier store.
  SaveStore& db() { return *app->db; }

  // The toasts the store asked for, as "type amount".
  std::vector<std::string> toasts() const {
    // What is collected is the file name of the picture at index 1 in groups directly under the
    // root. Groups with fewer than two children are skipped before child(1) is read.
    std::vector<std::string> shown;
    for (const auto& child : app->runtime.root()->children()) {
      const auto* group = dynamic_cast<const platform::Group*>(child.get());
      if (group == nullptr || group->numChildren() < 2) continue;
      const auto* picture = dynamic_cast<const platform::Image*>(group->child(1).get());
      if (picture != nullptr) shown.push_back(picture->file());
    }
    return shown;
  }
  // Gives the text as it is stored, not the number hidden in it. An absent value gives an empty
  // string, but a value of another type makes std::get throw, and the name must have a key because
  // dbid is dereferenced unchecked.
  std::string storedText(std::string_view name) {
    const auto value = db().retrieve(*dbid(name));
    return value ? std::get<std::string>(*value) : std::string();
  }
  int tamperEvents() const { return countOf(sessionAnalytics->events, "db_tamperwarning"); }
};

TEST_F(SaveStoreTest, AFreshInstallHoldsTheStartValues) {
  EXPECT_EQ(db().getReveals(), 3);
  EXPECT_EQ(db().getBombs(), 3);
  EXPECT_EQ(db().getCoins(), 10);
  EXPECT_EQ(db().getScore(), 1);
  EXPECT_EQ(db().getCompletedScore(), 1);
  EXPECT_EQ(db().getBonusCompletedScore(), 1);
  EXPECT_EQ(db().getRemovedAmount(), 1);
  EXPECT_FALSE(db().isUnlocked("first_play"));
  // This entry is held as a plain number and so can be compared raw, unlike counts such as
  // reveals, which are stored as text that has to be decoded.
  EXPECT_EQ(db().retrieve(*dbid("randomfeed")), platform::BoxValue(1'700'000'000.0));
  EXPECT_TRUE(db().retrieve("A1").has_value());
}

TEST_F(SaveStoreTest, ProgressSurvivesARestartAndTheStartValuesAreNotStoredAgain) {
  db().changeReveals(-2);
  db().changeCoins(5);
  db().updateScore("arcade", 12);
  db().unlock("first_play");
  // The second start finds a filled box. Reveals must read 3 - 2 = 1 and coins 10 + 5 = 15;
  // writing the start values again would put them back to 3 and 10.
  start(BuildKind::Release);
  EXPECT_EQ(db().getReveals(), 1);
  EXPECT_EQ(db().getCoins(), 15);
  EXPECT_EQ(db().getBombs(), 3);
  EXPECT_EQ(db().getScore(), 12);
  EXPECT_TRUE(db().isUnlocked("first_play"));
}

TEST_F(SaveStoreTest, ATestBuildStartsFromScratchEveryTime) {
  db().changeReveals(7);
  db().updateScore("arcade", 40);
  start(BuildKind::Test);
  EXPECT_EQ(db().getReveals(), 3);
  EXPECT_EQ(db().getScore(), 1);
  // The second round goes from test build to test build. Had the first one kept its data, the last
  // line would read 3 + 7 = 10.
  db().changeReveals(7);
  start(BuildKind::Test);
  EXPECT_EQ(db().getReveals(), 3);
}

TEST_F(SaveStoreTest, CountsNeverGoBelowZeroAndGainsShowTheToastUnlessSilent) {
  using Change = void (SaveStore::*)(int, bool);
  // Member pointers let one loop drive all three counts. The getter and the const amount accessor
  // are separate ways to the same number, and the loop requires both to agree after each step.
  struct Kind {
    Change change;
    int (SaveStore::*count)();
    int (SaveStore::*cache)() const;
  };
  const Kind reveals{&SaveStore::changeReveals, &SaveStore::getReveals, &SaveStore::revealAmount};
  const Kind bombs{&SaveStore::changeBombs, &SaveStore::getBombs, &SaveStore::bombsAmount};
  const Kind coins{&SaveStore::changeCoins, &SaveStore::getCoins, &SaveStore::coinsAmount};
  struct Step {
    const char* name;
    Kind kind;
    int delta;
    bool silent;
    int count;
    std::vector<std::string> toasts;
  };
  // The steps share one app, so each count carries on from the previous step of its kind: reveals
  // go 3, 0, 2, 4. A drop of 5 from 3 stops at 0 and leaves no debt, since the next +2 reads 2. A
  // loss, a change of 0 and a silent gain show no toast.
  const std::vector<Step> steps = {
      {"reveals -5 from 3", reveals, -5, false, 0, {}},
      {"reveals +2", reveals, 2, false, 2, {"images/purchased_reveal.png"}},
      {"reveals +2 silently", reveals, 2, true, 4, {}},
      {"bombs +0", bombs, 0, false, 3, {}},
      {"bombs +1", bombs, 1, false, 4, {"images/purchased_bomb.png"}},
      {"coins -100", coins, -100, false, 0, {}},
      {"coins +3", coins, 3, false, 3, {"images/purchased_coins.png"}},
  };
  for (const Step& step : steps) {
    // Toasts from earlier steps can still be on the stage, so their number is noted first and that
    // many are cut from the front afterwards. This works because no frame runs in between that
    // could take an old toast away.
    const auto before = toasts();
    (db().*step.kind.change)(step.delta, step.silent);
    EXPECT_EQ((db().*step.kind.cache)(), step.count) << step.name;
    EXPECT_EQ((db().*step.kind.count)(), step.count) << step.name;
    auto added = toasts();
    added.erase(added.begin(), added.begin() + static_cast<std::ptrdiff_t>(before.size()));
    EXPECT_EQ(added, step.toasts) << step.name;
  }
  // The coin steps came last, so this also shows that changing coins leaves the other two counts
  // alone.
  EXPECT_EQ(db().getReveals(), 4);
  EXPECT_EQ(db().getBombs(), 4);
}

TEST_F(SaveStoreTest, ChangesOfAnySizeStopAtTheLimits) {
  const std::string key(*dbid("currentDayWatchAmount"));
  const auto count = [&] { return db().getNum(db().retrieve(key)); };
  db().changeNum(key, INT64_MAX);
  EXPECT_EQ(count(), kHiddenNumberLimit);
  // The count already stands at the limit, so simply adding INT64_MAX would overflow a signed
  // 64-bit integer. The change has to be limited without ever forming that sum.
  db().changeNum(key, INT64_MAX);
  EXPECT_EQ(count(), kHiddenNumberLimit);
  // The same at the lower end: a negative start plus INT64_MIN lies below the 64-bit range, yet
  // the count reads 0. The +3 that follows must give exactly 3, so 0 is what later changes build
  // on.
  db().updateNum(key, -kHiddenNumberLimit);
  db().changeNum(key, INT64_MIN);
  EXPECT_EQ(count(), 0);
  db().changeNum(key, 3);
  EXPECT_EQ(count(), 3);
}

TEST_F(SaveStoreTest, ChangesTellTheCountListenersUntilTheyAreRemoved) {
  std::vector<std::string> calls;
  // The listener receives the new total, not the change: one coin on top of 10 arrives as 11. The
  // returned id is the handle for removing it.
  const auto id = db().addCountListener([&](HintCount kind, int count) {
    const char* name = kind == HintCount::Coins   ? "coins "
                       : kind == HintCount::Bombs ? "bombs "
                                                  : "reveals ";
    calls.push_back(name + std::to_string(count));
  });
  db().changeCoins(1);
  db().changeReveals(-1);
  db().changeBombs(1);
  db().removeCountListener(id);
  // This change takes bombs from 4 to 5 after the removal, so a "bombs 5" entry in the list would
  // mean the listener was still attached.
  db().changeBombs(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"coins 11", "reveals 2", "bombs 4"}));
}

TEST_F(SaveStoreTest, PositionsMoveUpUnlessForced) {
  struct Step {
    int value;
    bool force;
    int reads;
  };
  // Each step starts from the result of the one before. After 7, an unforced 5 is ignored and a
  // forced 5 is taken; forced 0 and -3 both end at 1, the lowest position. From there an unforced
  // 0 changes nothing and 2 moves up again.
  const Step steps[] = {{7, false, 7}, {5, false, 7}, {5, true, 5}, {0, true, 1},
                        {-3, true, 1}, {0, false, 1}, {2, false, 2}};
  for (const Step& step : steps) {
    db().updateScore("arcade", step.value, step.force);
    EXPECT_EQ(db().getScore("arcade"), step.reads) << step.value << " " << step.force;
    db().updateCompletedScore("arcade", step.value, step.force);
    EXPECT_EQ(db().getCompletedScore("arcade"), step.reads) << step.value << " " << step.force;
    db().updateBonusCompletedScore("arcade", step.value, step.force);
    EXPECT_EQ(db().getBonusCompletedScore("arcade"), step.reads) << step.value << step.force;
  }
  db().updateRemovedAmount("hard", 4);
  // Unlike the positions, a removed amount may go down without force: 2 replaces 4. The call
  // without a name reads another entry, still at its start value of 1.
  db().updateRemovedAmount("hard", 2);
  EXPECT_EQ(db().getRemovedAmount("hard"), 2);
  EXPECT_EQ(db().getRemovedAmount(), 1);
}

TEST_F(SaveStoreTest, PositionsAreKeptPerLanguageAndTheBonusPositionForAll) {
  ASSERT_TRUE(app->lang.languages().contains("fr")) << "no French table";
  db().updateScore("arcade", 20);
  db().updateBonusCompletedScore("arcade", 20);
  app->lang.set("fr");
  EXPECT_EQ(db().getScore(), 1);
  EXPECT_EQ(db().getBonusCompletedScore(), 20);
  // Written while French is active. English must still read 20 after switching back, so the two
  // languages cannot share an entry.
  db().updateScore("arcade", 3);
  app->lang.set("en");
  EXPECT_EQ(db().getScore(), 20);
}

TEST_F(SaveStoreTest, ATamperedNumberReadsAsNothingAndIsReportedOncePerValue) {
  // A genuine stored text serves as raw material, so that the spoiled cases differ from a valid
  // one by a single character.
  const std::string stored = storedText("reveals");
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"one digit removed", stored.substr(1)},
      {"a letter", "x" + stored.substr(1)},
      {"a number instead of a text", ""},
  };
  for (const auto& c : cases) {
    // The case without a text stores a bare number instead, so the store meets a value of the
    // wrong type rather than an altered text.
    if (c.text.empty()) {
      db().store(*dbid("reveals"), 3.0);
    } else {
      db().store(*dbid("reveals"), c.text);
    }
    const int before = tamperEvents();
    EXPECT_EQ(db().getReveals(), 0) << c.name;
    // Read twice on purpose: both reads give 0, but only one event may be added. The next case
    // stores a different bad value, which counts as new and is reported again.
    EXPECT_EQ(db().getReveals(), 0) << c.name;
    EXPECT_EQ(tamperEvents(), before + 1) << c.name;
  }
  // A position's key is two keys joined, the one for the score and the one for the language. Here
  // the fallback is 1 rather than 0, because positions start at 1.
  db().store(std::string(*dbid("score_arcade")) + std::string(*dbid("lang_en")), stored.substr(1));
  EXPECT_EQ(db().getScore(), 1) << "a tampered position reads as 1";
  // The next write replaces the tampered text.
  db().changeReveals(2);
  // The change builds on the 0 that the spoiled text reads as, so 0 + 2 = 2 and not 3 + 2.
  EXPECT_EQ(db().getReveals(), 2);
}

TEST_F(SaveStoreTest, TheSameNumberIsStoredDifferentlyEachTime) {
  db().updateNum(*dbid("coins"), 8);
  const std::string first = storedText("coins");
  db().updateNum(*dbid("coins"), 8);
  const std::string second = storedText("coins");
  EXPECT_NE(first, second);
  EXPECT_EQ(db().getCoins(), 8);
  // The first text has already been replaced in the store and still decodes to 8, so a text
  // carries everything needed to read it.
  EXPECT_EQ(readHiddenNumber(first), 8);
}

TEST_F(SaveStoreTest, FlagsHoldTheirOwnTokenAndReportEveryChange) {
  // The start-up's own events are not this test's.
  sessionAnalytics->events.clear();
  db().unlock("ratemainmenu");
  EXPECT_TRUE(db().isUnlocked("ratemainmenu"));
  db().lock("ratemainmenu");
  EXPECT_FALSE(db().isUnlocked("ratemainmenu"));
  // Another flag's token, or any other value, does not count.
  db().store(*dbid("first_play"), std::string(*dbkeys(*dbid("ratemainmenu"))));
  EXPECT_FALSE(db().isUnlocked("first_play"));
  db().store(*dbid("first_play"), 1.0);
  EXPECT_FALSE(db().isUnlocked("first_play"));
  // A name without a hidden key stores nothing, but is still reported.
  db().unlock("no_such_flag");
  EXPECT_FALSE(db().isUnlocked("no_such_flag"));
  db().unlock("");
  EXPECT_EQ(sessionAnalytics->events,
            (std::vector<std::string>{"db_unlocked_ratemainmenu", "db_locked_ratemainmenu",
                                      "db_unlocked_no_such_flag"}));
}

// Every word shown under an object, in order of the words.
std::multiset<std::string> wordsUnder(const platform::DisplayObject& object) {
  // A multiset sorts the words but keeps repeats, so the result does not depend on where the text
  // was broken into lines or on the order of the children.
  std::multiset<std::string> out;
  // A std::function rather than a plain lambda, because the visitor has to call itself by name.
  // The kind is checked before each static_cast, which checks nothing itself.
  const std::function<void(const platform::DisplayObject&)> visit = [&](const auto& o) {
    if (o.kind() == platform::DisplayKind::Text) {
      std::istringstream words(static_cast<const platform::Text&>(o).text());
      for (std::string word; words >> word;) out.insert(word);
    }
    if (o.kind() == platform::DisplayKind::Group) {
      for (const auto& child : static_cast<const platform::Group&>(o).children()) visit(*child);
    }
  };
  visit(object);
  return out;
}
std::multiset<std::string> wordsOf(const std::string& text) {
  std::multiset<std::string> out;
  std::istringstream words(text);
  for (std::string word; words >> word;) out.insert(word);
  return out;
}

TEST_F(SaveStoreTest, UnsavedProgressIsToldOnceARunInThePlayersLanguageAndRetried) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    std::function<void(const fs::path& documents)> block;
    // A box file that is there but cannot be read: never written over.
    bool unreadable;
  };
  // Each block gets a fresh, empty documents folder. The last one makes a link named snd that
  // points to itself: the entry exists, but following it never reaches a file.
  const Case cases[] = {
      {"a documents path that is a file",
       [](const fs::path& d) {
         fs::remove_all(d);
         std::ofstream(d) << "in the way";
       },
       false},
      {"a folder where the box should be",
       [](const fs::path& d) { fs::create_directories(d / "snd"); }, true},
      {"a symbolic-link loop", [](const fs::path& d) { fs::create_symlink("snd", d / "snd"); },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(documents());
    fs::create_directories(documents());
    // The obstacle has to be in place before start(), so that the app already meets it when it
    // loads the box.
    c.block(documents());
    start(BuildKind::Release);
    app->lang.set("fr");
    db().changeReveals(1);
    // A frame of zero length lets the toast appear without using up any of its display time.
    app->runtime.step(0);
    {
      const auto toast = app->statusToast->status();
      ASSERT_NE(toast, nullptr);
      EXPECT_EQ(wordsUnder(*toast), wordsOf(makeUppercase(app->lang.get("save_failed"))));
    }
    // Once a run, however often it fails again.
    for (int frame = 0; frame < 300; ++frame) app->runtime.step(1000.0 / 60.0);
    ASSERT_EQ(app->statusToast->status(), nullptr);
    db().changeReveals(1);
    app->runtime.step(0);
    EXPECT_EQ(app->statusToast->status(), nullptr);

    // A documents folder that comes back is saved to at the next change; a file that could not
    // be read is never written over.
    if (!c.unreadable) {
      fs::remove(documents());
      fs::create_directories(documents());
    }
    // The third change since the start values. Where saving works again it must also bring along
    // the two that failed, so the restart reads 3 + 1 + 1 + 1 = 6.
    db().changeReveals(1);
    // symlink_status looks at the entry itself and does not follow it, so the looping link is seen
    // as a link instead of causing an error.
    EXPECT_EQ(fs::is_regular_file(fs::symlink_status(documents() / "snd")), !c.unreadable);
    start(BuildKind::Release);
    // Unreadable: the start values in memory, and the file as it was.
    EXPECT_EQ(db().getReveals(), c.unreadable ? 3 : 6);
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(documents() / "snd")) && c.unreadable);
  }
}

TEST(SaveKeys, EveryNameHasItsOwnKeyAndEveryFlagItsOwnToken) {
  std::vector<std::string> names = {"coins",
                                    "bombs",
                                    "reveals",
                                    "currentDayWatchAmount",
                                    "score_arcade",
                                    "completedscore_arcade",
                                    "completedscorebonus_arcade",
                                    "removed_easy",
                                    "removed_medium",
                                    "removed_hard",
                                    "randomfeed",
                                    "currentDay"};
  std::vector<std::string> flags = {
      "completed_arcade",       "clue_arcade",  "extraclue_arcade", "first_play",
      "fb_showedbetweenscreen", "ratemainmenu", "fbsplash_shown",   "fb_loggedin",
      "notifications_scheduled"};
  // Bonus flags come from the default settings, so an action added there without a key and token
  // fails here. Looping over a member of the temporary keeps the whole GameSettings alive until
  // the loop ends.
  for (const auto& [action, reward] : GameSettings{}.bonusActionsValues) {
    flags.push_back("bonus_" + action);
  }
  // Names and flags go into the same key set, so a flag that shares a key with a count is caught
  // too. The sets hold views, which relies on dbid and dbkeys pointing to storage that outlasts
  // the call.
  std::set<std::string_view> keys, tokens;
  for (const auto& name : names) {
    ASSERT_TRUE(dbid(name)) << name;
    EXPECT_EQ(dbid(name)->size(), 20u) << name;
    EXPECT_TRUE(keys.insert(*dbid(name)).second) << name;
    EXPECT_FALSE(dbkeys(*dbid(name))) << name << " is not a flag";
  }
  for (const auto& flag : flags) {
    ASSERT_TRUE(dbid(flag)) << flag;
    EXPECT_TRUE(keys.insert(*dbid(flag)).second) << flag;
    const auto token = dbkeys(*dbid(flag));
    ASSERT_TRUE(token) << flag;
    EXPECT_EQ(token->size(), 180u) << flag;
    EXPECT_EQ(token->find_first_not_of("0123456789"), std::string_view::npos) << flag;
    EXPECT_TRUE(tokens.insert(*token).second) << flag;
  }
  // Language numbers are appended to position keys. Two languages with the same number would
  // overwrite each other's positions.
  std::set<std::string_view> numbers;
  for (const char* code : {"en", "fr", "de", "da", "no", "sv"}) {
    const auto number = dbid(std::string("lang_") + code);
    ASSERT_TRUE(number) << code;
    EXPECT_EQ(number->size(), 2u);
    EXPECT_TRUE(numbers.insert(*number).second) << code;
  }
}

}  // namespace
}  // namespace glyphtale
