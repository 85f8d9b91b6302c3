/*
 * Checks scripted control of the engine at three levels: the parser alone, a ScriptDriver over an
 * engine inside the test process, and the built program started through a shell. Script text
 * becomes ScriptCommand values in parseScript, the driver plays them against the engine, and the
 * tests read the outcome from the exit code, from stderr, from recorded callbacks or from the tree
 * dumped as JSON. DriverTest owns the engine, the driver and an optional scene, and releases them
 * in order of dependence. A test that plays a second script on the same engine puts a new driver
 * in place first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/demo_scene.hpp"
#include "platform/backend/engine.hpp"
#include "platform/backend/headless/script.hpp"
#include "platform/backend/headless/script_driver.hpp"
#include "platform/backend/headless/tree_dump.hpp"
#include "platform/backend/sdl/font_catalog.hpp"
#include "platform/backend/sdl/sdl_library.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/files/file_io.hpp"
#include "platform/json/json_codec.hpp"
#include "support/local_http_server.hpp"
#include "support/program_environment.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale::platform {
namespace {

// A script that does not parse marks the test as failed but does not stop it: the caller gets an
// empty vector. That is why a caller that indexes the result asserts its size first.
std::vector<ScriptCommand> parsed(std::string_view text) {
  std::string error;
  auto commands = parseScript(text, &error);
  EXPECT_TRUE(commands.has_value()) << error;
  return commands.value_or(std::vector<ScriptCommand>{});
}

TEST(DriverScript, ReadsEveryCommand) {
  // The input mixes the forms a line may take: a comment, a blank line, spaces around a command,
  // quoted and bare texts, a carriage return before the newline, and a last line without a
  // newline.
  const auto c = parsed(
      "# a comment\n"
      "wait 250\n"
      "\n"
      "tap 10 20.5\n"
      "  drag 1 2 3 4 100  \n"
      "tapText \"Play now\"\n"
      "tapText Tap me\n"
      "alert 2\n"
      "suspend\nresume\n"
      "screenshot out/first shot.png\n"
      "dump tree.json\r\n"
      "quit\n"
      "waitFor \"Play now\" 2000\n"
      "waitFor Tap me 50\n"
      "openNotification");
  ASSERT_EQ(c.size(), 14u);
  EXPECT_EQ(c[0].op, ScriptOp::Wait);
  EXPECT_EQ(c[0].numbers, std::vector<double>{250});
  EXPECT_EQ(c[0].line, 2);
  EXPECT_EQ(c[1].numbers, (std::vector<double>{10, 20.5}));
  EXPECT_EQ(c[2].numbers, (std::vector<double>{1, 2, 3, 4, 100}));
  EXPECT_EQ(c[3].argument, "Play now");
  EXPECT_EQ(c[4].argument, "Tap me");
  EXPECT_EQ(c[5].numbers, std::vector<double>{2});
  EXPECT_EQ(c[6].op, ScriptOp::Suspend);
  EXPECT_EQ(c[7].op, ScriptOp::Resume);
  EXPECT_EQ(c[8].argument, "out/first shot.png");
  // The carriage return of a script saved with Windows line ends must not become part of the file
  // name.
  EXPECT_EQ(c[9].argument, "tree.json");
  EXPECT_EQ(c[10].op, ScriptOp::Quit);
  EXPECT_EQ(c[11].op, ScriptOp::WaitFor);
  EXPECT_EQ(c[11].argument, "Play now");
  EXPECT_EQ(c[11].numbers, std::vector<double>{2000});
  // In waitFor the last word is the time and what stands before it is the text, so a bare text may
  // hold spaces: "Tap me 50" gives "Tap me" and 50.
  EXPECT_EQ(c[12].argument, "Tap me");
  EXPECT_EQ(c[12].numbers, std::vector<double>{50});
  EXPECT_EQ(c[13].op, ScriptOp::OpenNotification);
}

// One bad line refuses the whole script, even after good ones: "wait 10" followed by "jump 3"
// yields no commands. The messages are compared in full, so a change of wording in the parser has
// to be made here too.
TEST(DriverScript, RefusesWhatItCannotRead) {
  struct Case {
    const char* script;
    const char* error;
  };
  for (const Case& c : {
           // Command names are matched with their case, so "Wait" in the next entry is as unknown
           // as "jump". The durations further down probe both ends of the range: -5 and -1 lie
           // below it, 3600001 is one past it. 1e300 reads as a number and fails the range, while
           // inf is not accepted as a number at all. "waitFor Play" lacks the time, and "waitFor
           // 100" has its only word taken as the time, which leaves no text.
           Case{"wait 10\njump 3", "script line 2: unknown command: jump 3"},
           Case{"Wait 10", "script line 1: unknown command: Wait 10"},
           Case{"tap 10", "script line 1: tap needs 2 number(s): tap 10"},
           Case{"tap 10 x", "script line 1: tap needs 2 number(s): tap 10 x"},
           Case{"tap 1 2 3", "script line 1: unexpected words after tap: tap 1 2 3"},
           Case{"wait -5", "script line 1: a wait lasts from 0 to 3600000 ms: wait -5"},
           Case{"wait 1e300", "script line 1: a wait lasts from 0 to 3600000 ms: wait 1e300"},
           Case{"drag 1 1 2 2 3600001",
                "script line 1: a drag lasts from 0 to 3600000 ms: drag 1 1 2 2 3600001"},
           Case{"drag 1 1 2 2 -1",
                "script line 1: a drag lasts from 0 to 3600000 ms: drag 1 1 2 2 -1"},
           // Raw bytes of a bad line are not echoed.
           Case{"jump \x1b[2J\xff\x07", "script line 1: unknown command: jump ?[2J\xEF\xBF\xBD?"},
           Case{"wait inf", "script line 1: wait needs 1 number(s): wait inf"},
           Case{"alert 0", "script line 1: alert buttons count from 1: alert 0"},
           Case{"alert 1.5", "script line 1: alert buttons count from 1: alert 1.5"},
           Case{"tapText", "script line 1: tapText needs a text: tapText"},
           Case{"screenshot", "script line 1: screenshot needs a text: screenshot"},
           Case{"quit now", "script line 1: unexpected words after quit: quit now"},
           Case{"openNotification 2",
                "script line 1: unexpected words after openNotification: openNotification 2"},
           Case{"waitFor Play", "script line 1: waitFor needs 1 number(s): waitFor Play"},
           Case{"waitFor 100", "script line 1: waitFor needs a text: waitFor 100"},
           Case{"waitFor \"Play\" 3600001",
                "script line 1: a waitFor lasts from 0 to 3600000 ms: waitFor \"Play\" 3600001"},
       }) {
    std::string error;
    EXPECT_FALSE(parseScript(c.script, &error).has_value()) << c.script;
    EXPECT_EQ(error, c.error);
  }
}

// The engine over a fresh folder with the demo scene, driven by script.
class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    library_ = SdlLibrary::open(0);
    // A fatal failure here skips the test body, but TearDown still runs. It then resets pointers
    // that were never filled, which does nothing.
    ASSERT_NE(library_, nullptr);
    EngineSettings settings;
    settings.folders = {temp_.path() / "res", temp_.path() / "docs", temp_.path() / "tmp"};
    // A fixed start for the wall clock makes times in the tests exact: after a script has waited
    // 1000 ms the wall clock reads 1000001 s.
    settings.epochSeconds = 1'000'000.0;
    engine_ = std::make_unique<Engine>(std::move(settings),
                                       EngineParts{.fonts = std::make_shared<FontCatalog>()});
    driver_ = std::make_unique<ScriptDriver>(*engine_, nullptr);
  }
  // The scene and the driver are both made from a reference to the engine, so they go before it.
  // The library and the temporary folder are left to the members' own destruction, which comes
  // later and so outlasts the engine. Calling this twice is harmless, since resetting an empty
  // pointer does nothing; one test below relies on that.
  void TearDown() override {
    scene_.reset();
    driver_.reset();
    engine_.reset();
  }
  // Returns the driver's exit code: 0 when the script played through, 1 when a command failed.
  int run(std::string_view script) { return driver_->run(parsed(script)); }
  // The tree is written out as text and decoded again, so the tests compare what a reader of a
  // dump file would get, not the values in memory.
  nlohmann::json dump() { return decodeJson(dumpTree(*engine_->runtime().root()).dump()).value(); }

  // Every text in the tree, front last.
  static void texts(const nlohmann::json& node, std::vector<std::string>& out) {
    if (node.contains("text")) out.push_back(node["text"]);
    if (node.contains("children")) {
      for (const auto& c : node["children"]) texts(c, out);
    }
  }
  std::vector<std::string> shownTexts() {
    std::vector<std::string> out;
    texts(dump(), out);
    return out;
  }

  test_support::TempFolder temp_;
  std::unique_ptr<SdlLibrary> library_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<ScriptDriver> driver_;
  std::unique_ptr<Scene> scene_;
};

TEST_F(DriverTest, TappingTheDemoButtonChangesTheDump) {
  scene_ = makeDemoScene(*engine_);
  auto before = shownTexts();
  EXPECT_NE(std::find(before.begin(), before.end(), "Taps: 0"), before.end());
  // Both taps must reach the button separately: the counter has to go from 0 to 2, so a second tap
  // that was lost or merged with the first would show as "Taps: 1".
  EXPECT_EQ(run("wait 100\ntapText Tap me\ntapText Tap me\nwait 50"), 0);
  auto after = shownTexts();
  EXPECT_NE(std::find(after.begin(), after.end(), "Taps: 2"), after.end());
}

// Builds a small tree whose dumped values differ from the ones set, to show that the dump gives
// bounds, alpha and visibility as they come out on the stage, not as each object stores them.
TEST_F(DriverTest, DumpHasTheNamedKeysAndContentBounds) {
  auto g = engine_->runtime().root()->insert(Group::create());
  g->setPosition(100, 50);
  g->setAlpha(0.5);
  g->setName("puzzle");
  g->setId("no17");
  auto r = g->insert(Rect::create(40, 20));
  r->setAlpha(0.5);
  r->setHitTestable(true);
  g->insert(Image::create("images/tile_white.png", BaseFolder::Resource, 10, 10))
      ->setVisible(false);
  auto hidden = engine_->runtime().root()->insert(Group::create());
  hidden->setVisible(false);
  hidden->insert(Rect::create(10, 10));
  const nlohmann::json tree = dump();
  EXPECT_EQ(tree["type"], "group");
  // A key without a value is left out, not written as an empty string. The same holds for the id
  // and for the children of a shape.
  EXPECT_FALSE(tree.contains("name"));
  const auto& group = tree["children"][0];
  EXPECT_EQ(group["name"], "puzzle");
  EXPECT_EQ(group["id"], "no17");
  EXPECT_EQ(group["alpha"], 0.5);
  const auto& rect = group["children"][0];
  EXPECT_EQ(rect["type"], "rect");
  // Positions name the centre of an object, while the dump gives the top left corner. The rect
  // sits at its group's origin, 100,50, so its corner is 100 - 40/2 = 80 and 50 - 20/2 = 40.
  EXPECT_EQ(rect["x"], 80.0);
  EXPECT_EQ(rect["y"], 40.0);
  EXPECT_EQ(rect["width"], 40.0);
  EXPECT_EQ(rect["height"], 20.0);
  // Alpha is multiplied down the tree: 0.5 of the group times 0.5 of the rect gives 0.25.
  EXPECT_EQ(rect["alpha"], 0.25);
  EXPECT_EQ(rect["visible"], true);
  EXPECT_EQ(rect["hitTestable"], true);
  EXPECT_FALSE(rect.contains("children"));
  const auto& image = group["children"][1];
  EXPECT_EQ(image["type"], "image");
  EXPECT_EQ(image["image"], "images/tile_white.png");
  EXPECT_EQ(image["visible"], false);
  // Visible as seen: what a hidden group holds is hidden too.
  EXPECT_EQ(tree["children"][1]["children"][0]["visible"], false);
}

TEST_F(DriverTest, TapTextHitsTheFrontmostShownText) {
  auto root = engine_->runtime().root();
  std::vector<std::string> hits;
  // Each button is a plate that takes the touch and a label of the same place on top of it. The
  // label has no handler, so a tap aimed at the text falls through to the plate, which records its
  // name when the touch ends.
  auto addButton = [&](const std::string& name, double y, bool visible) {
    auto plate = root->insert(Rect::create(100, 40));
    plate->setPosition(160, y);
    plate->setVisible(visible);
    plate->setTouchHandler([&hits, name](TouchEvent& e) {
      if (e.phase == TouchPhase::Ended) hits.push_back(name);
      return true;
    });
    auto label = root->insert(Text::create(engine_->runtime().textMeasurer(), {.text = "Go"}));
    label->setPosition(160, y);
    label->setVisible(visible);
  };
  addButton("low", 100, true);
  addButton("high", 300, true);
  // Inserted last, so it would be the frontmost match if hidden texts counted. With it passed
  // over, "high" is the front one of the two shown.
  addButton("hidden", 500, false);
  EXPECT_EQ(run("tapText Go"), 0);
  EXPECT_EQ(hits, std::vector<std::string>{"high"});
}

// A text under something else that takes touches is not tapped: a person's finger would land on
// what covers it. What takes no touches lets the tap through, as it lets a finger through.
TEST_F(DriverTest, TapTextTapsOnlyATextThatNothingTouchableCovers) {
  auto root = engine_->runtime().root();
  int taps = 0;
  auto plate = root->insert(Rect::create(100, 40));
  plate->setPosition(160, 100);
  plate->setTouchHandler([&taps](TouchEvent& e) {
    if (e.phase == TouchPhase::Ended) ++taps;
    return true;
  });
  root->insert(Text::create(engine_->runtime().textMeasurer(), {.text = "Go"}))
      ->setPosition(160, 100);
  const auto takesTouches = [](TouchEvent&) { return true; };
  struct Case {
    const char* name;
    double alpha;
    bool touchable;
    const char* said;  // empty: the tap goes through
  };
  for (const Case& c : {
           Case{"glow", 0.5, false, ""},
           Case{"shade", 0.5, true,
                "script line 1: the text \"Go\" is covered by rect \"shade\" at 0,0 320x568\n"},
           // Fading in: not seen yet, but it takes touches already.
           Case{"fade", 0.0, true,
                "script line 1: the text \"Go\" is covered by rect \"fade\" at 0,0 320x568\n"},
       }) {
    SCOPED_TRACE(c.name);
    taps = 0;
    // Covers the whole 320 by 568 stage. Centred on 160,284, its corner lies at 0,0, which is the
    // place the expected messages name.
    auto cover = root->insert(Rect::create(320, 568));
    cover->setPosition(160, 284);
    cover->setName(c.name);
    cover->setAlpha(c.alpha);
    // Set only for the case with alpha 0, so that an object nobody can see still takes touches.
    // The half transparent covers need no such flag.
    cover->setHitTestable(c.alpha == 0.0);
    if (c.touchable) cover->setTouchHandler(takesTouches);
    driver_ = std::make_unique<ScriptDriver>(*engine_, nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("tapText Go"), *c.said == '\0' ? 0 : 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
    // The exit code alone would not show where the touch went: a refused tap must leave the plate
    // untouched, and one let through must reach it exactly once.
    EXPECT_EQ(taps, *c.said == '\0' ? 1 : 0);
    // The covers share one root, so one left in place would also lie over the text in the next
    // case.
    cover->removeSelf();
  }
}

TEST_F(DriverTest, WaitForPlaysUntilTheTextShowsOrItsTimeIsUp) {
  Runtime& rt = engine_->runtime();
  auto label = rt.root()->insert(Text::create(rt.textMeasurer(), {.text = "Ready"}));
  label->setVisible(false);
  rt.timers().after(500, [label] { label->setVisible(true); });
  const double start = rt.clock().nowMs();
  EXPECT_EQ(run("waitFor Ready 2000"), 0);
  // The label shows at 500 ms, but the driver looks once a frame, so the wait may end up to one
  // frame late. It must not run on to its limit of 2000 ms.
  EXPECT_NEAR(rt.clock().nowMs() - start, 500, ScriptDriver::kFrameMs + 1);

  driver_ = std::make_unique<ScriptDriver>(*engine_, nullptr);
  const double later = rt.clock().nowMs();
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("waitFor \"Never\" 300\nwait 10"), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "script line 1: no text \"Never\" showed within 300 ms\n");
  // Time runs for the 300 ms of the failed wait and no further. Had the script gone on to "wait
  // 10", the clock would stand at 310.
  EXPECT_NEAR(rt.clock().nowMs() - later, 300, 1e-6);
}

TEST_F(DriverTest, DragMovesAlongTheLine) {
  auto pad = engine_->runtime().root()->insert(Rect::create(320, 568));
  pad->setPosition(160, 284);
  std::vector<TouchEvent> seen;
  pad->setTouchHandler([&](TouchEvent& e) {
    seen.push_back(e);
    return true;
  });
  EXPECT_EQ(run("drag 10 10 110 210 100"), 0);
  ASSERT_EQ(seen.size(), 8u);  // began, six frames of moves, ended
  EXPECT_EQ(seen.front().phase, TouchPhase::Began);
  EXPECT_EQ(seen[3].phase, TouchPhase::Moved);
  // The third of six moves is half way along the line: 10 + 100 * 3/6 = 60 across and 10 + 200 *
  // 3/6 = 110 down.
  EXPECT_DOUBLE_EQ(seen[3].x, 60);
  EXPECT_DOUBLE_EQ(seen[3].y, 110);
  EXPECT_EQ(seen.back().phase, TouchPhase::Ended);
  EXPECT_DOUBLE_EQ(seen.back().x, 110);
  // The start point stays with the touch to its end, so a handler can tell how far the finger has
  // gone from the last event alone.
  EXPECT_DOUBLE_EQ(seen.back().xStart, 10);
}

// The cases share one engine and one demo scene, while each gets a driver of its own. The line
// number in a message is that of the command that failed, so the two-line scripts also show that
// their first command went through.
TEST_F(DriverTest, FailuresStopTheRunWithExitCodeOne) {
  scene_ = makeDemoScene(*engine_);
  struct Case {
    const char* script;
    const char* said;
  };
  for (const Case& c : {
           Case{"tapText Nowhere\nwait 10", "script line 1: no text \"Nowhere\" is shown\n"},
           Case{"tapText No\x07where", "script line 1: no text \"No?where\" is shown\n"},
           Case{"suspend\nwaitFor Taps 100",
                "script line 2: the app is suspended; resume it first\n"},
           Case{"alert 1", "script line 1: no alert is open\n"},
           Case{"dump /nonexistent-folder/tree.json",
                "script line 1: cannot write /nonexistent-folder/tree.json\n"},
           Case{"tapText Alert\nalert 3",
                "script line 2: the alert \"Glyphtale\" has no button 3\n"},
           Case{"suspend\ntap 1 1", "script line 2: the app is suspended; resume it first\n"},
           Case{"tapText Alert\ntapText Tap me",
                "script line 2: an alert is open; answer it first (alert N)\n"},
           Case{"openNotification", "script line 1: no notification is shown\n"},
       }) {
    driver_ = std::make_unique<ScriptDriver>(*engine_, nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(c.script), 1) << c.script;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
    // Some cases end with an alert still open, which would block the taps of the next one.
    // Pressing the first button until no alert is left clears them.
    while (engine_->alerts().press(1)) {
    }
  }
}

// As a click on the newest banner: that one opens, once, and the older one waits for the next.
TEST_F(DriverTest, OpenNotificationOpensTheNewestShownOne) {
  NotificationCenter& center = engine_->notifications();
  std::vector<std::string> opened;
  for (const char* alert : {"older", "newer"}) {
    center.post("Glyphtale", alert, [&opened, alert] { opened.emplace_back(alert); });
  }
  // The newer banner was posted last and is opened first. The older one must stay in the shown
  // list with its callback not yet run, so that the next script can open it.
  EXPECT_EQ(run("openNotification"), 0);
  EXPECT_EQ(opened, std::vector<std::string>{"newer"});
  ASSERT_EQ(center.shown().size(), 1u);
  driver_ = std::make_unique<ScriptDriver>(*engine_, nullptr);
  EXPECT_EQ(run("openNotification"), 0);
  EXPECT_EQ(opened, (std::vector<std::string>{"newer", "older"}));
  EXPECT_TRUE(center.shown().empty());
}

TEST_F(DriverTest, AlertPressAnswersTheDemoAlert) {
  scene_ = makeDemoScene(*engine_);
  EXPECT_EQ(run("tapText Alert\nalert 2"), 0);
  auto t = shownTexts();
  EXPECT_NE(std::find(t.begin(), t.end(), "Alert: button 2"), t.end());
}

// Time spent suspended moves the clock but runs no timers. The timer, due 5 s after the start,
// falls into the 60 s away and is held until the listeners have had the resume event.
TEST_F(DriverTest, TimeAwayPassesAtOnceOnResume) {
  Runtime& rt = engine_->runtime();
  std::vector<std::string> log;
  rt.systemEvents().addListener([&](const SystemEvent& e) {
    log.push_back(std::string(systemEventName(e.type)) + "@" +
                  std::to_string(static_cast<long>(rt.wallSeconds())));
  });
  rt.timers().after(5000,
                    [&] { log.push_back("timer@" + std::to_string(long(rt.wallSeconds()))); });
  EXPECT_EQ(run("wait 1000\nsuspend\nwait 30000\nwait 30000\nresume\nwait 100"), 0);
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], "applicationSuspend@1000001");
  // 1 s before the suspend and two waits of 30 s after it: 1000000 + 1 + 60. The last 100 ms do
  // not show, because the cast to long drops the fraction.
  EXPECT_EQ(log[1], "applicationResume@1000061");
  EXPECT_EQ(log[2], "timer@1000061");  // due while away: runs after the app heard it is back
  EXPECT_EQ(log[3], "applicationExit@1000061");
}

// "/slow" answers "done" after `ms` of real time.
void answerSlowly(test_support::LocalHttpServer& server, int ms) {
  server.server().Get("/slow", [&server, ms](const httplib::Request&, httplib::Response& res) {
    server.holdUntilStopped(std::chrono::milliseconds(ms));
    res.set_content("done", "text/plain");
  });
  server.start();
}

TEST_F(DriverTest, WaitGivesWebRequestsRealTimeToFinish) {
  test_support::LocalHttpServer server;
  answerSlowly(server, 100);
  std::string body;
  engine_->web().request(server.url("/slow"), "GET",
                         [&](const WebResponse& r) { body = r.response; });
  // The script's 2000 ms pass on the runtime's clock, which could run through them in an instant,
  // while the answer takes 100 ms of real time. The body can only be there if the wait let real
  // time pass for the open request.
  EXPECT_EQ(run("wait 2000"), 0);
  EXPECT_EQ(body, "done");
  // The server is local to this test and goes when the body returns, before the fixture's own
  // TearDown runs, so the engine has to be released by hand here.
  TearDown();  // the client lets go of its connection before the server stops
}

// A window is drawn from the same steps, so a step that waited for the network would freeze the
// picture. The answer takes 300 ms and cannot be there after a single step, unless that step
// waited for it.
TEST(WindowPacing, StepsNeverWaitForTheWeb) {
  test_support::LocalHttpServer server;
  answerSlowly(server, 300);
  std::string body;
  {
    Runtime rt({.webWaitsRealTime = false});
    rt.request(server.url("/slow"), "GET", [&](const WebResponse& r) { body = r.response; });
    rt.step(5000);  // would have waited for the answer on the manual clock
    EXPECT_EQ(body, "");
  }
}

// The program itself, as a person runs it.
class DriverBinaryTest : public ::testing::Test {
 protected:
  // Plays a script in a process of its own and returns its exit code, or -1 if it did not exit
  // normally, a value no test expects. The script and stderr go through files in the temporary
  // folder, and the paths stand in single quotes so that the shell takes spaces in them as they
  // are.
  int runBinary(const std::string& script, std::string* said = nullptr) {
    const auto file = temp_.path() / "script.txt";
    EXPECT_TRUE(writeFileAtomically(file, script));
    const auto err = temp_.path() / "stderr.txt";
    // In English, whatever the machine's locale.
    const std::string command = std::string(test_support::kLocalServicesOnly) +
                                "LC_ALL= LC_MESSAGES= LANG=C " + std::string(GLYPHTALE_BINARY) +
                                " --headless --documents '" + (temp_.path() / "docs").string() +
                                "' --script '" + file.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    if (said) *said = readWholeFile(err).value_or("");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  test_support::TempFolder temp_;
};

TEST_F(DriverBinaryTest, GoodScriptWritesItsFilesAndExitsZero) {
  const auto dumpFile = temp_.path() / "tree.json";
  const auto shot = temp_.path() / "shot.png";
  // Past the launch picture, the tap opens the settings.
  EXPECT_EQ(runBinary("wait 700\ntapText Settings\ndump " + dumpFile.string() + "\nscreenshot " +
                      shot.string() + "\nquit\ntapText Not run"),
            0);
  const auto tree = decodeJson(readWholeFile(dumpFile).value_or(""));
  ASSERT_TRUE(tree.has_value());
  // Finding "Sound" shows that the tap took effect before the dump was written, since commands run
  // in order.
  EXPECT_NE(tree->dump().find("\"Sound\""), std::string::npos);
  EXPECT_GT(std::filesystem::file_size(shot), 1000u);
  // The run keeps its documents in the folder given on the command line, not in one of the user's.
  EXPECT_TRUE(std::filesystem::exists(temp_.path() / "docs" / kDeviceIdFile));
}

TEST_F(DriverBinaryTest, BadScriptExitsOneAndSaysWhy) {
  std::string said;
  EXPECT_EQ(runBinary("wait 10\nfly away\n", &said), 1);
  // A parse error is all the program prints, so the whole output is compared. The failure below
  // comes while the program is running, and there the message is only looked for within the
  // output.
  EXPECT_EQ(said, "script line 2: unknown command: fly away\n");
  EXPECT_EQ(runBinary("tapText Nothing like it\n", &said), 1);
  EXPECT_NE(said.find("script line 1: no text \"Nothing like it\" is shown"), std::string::npos);
}

}  // namespace
}  // namespace glyphtale::platform
