/*
 * Runs the window loop without a screen and checks what reaches the app: touches, system events,
 * alert answers, banner taps and the launch picture. Made-up SDL events are pushed from a hook
 * that runs after each frame; the loop turns them into touches and system events, and a small
 * scene records those in a struct owned by the fixture, which can still be read after the run.
 * Input pushed in one frame is picked up by a later pass of the loop, so a test whose last input
 * matters adds an empty frame behind it.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/sdl_handles.hpp"
#include "platform/backend/sdl/window_run.hpp"
#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale::platform {
namespace {

// What the app saw of the window: touches and system events, in order.
struct Seen {
  std::vector<std::string> events;
  std::vector<TouchEvent> touches;
  // Null until the scene is made; frame functions use it to reach alerts and notifications during
  // the run.
  Engine* engine = nullptr;
};

class Recorder : public Scene {
 public:
  Recorder(Engine& engine, Seen& seen) {
    seen.engine = &engine;
    Runtime& rt = engine.runtime();
    pad_ = rt.root()->insert(Rect::create(320, 568));
    // Half of 320 by 568, so the pad is centred in the content and touches across the window land
    // on it.
    pad_->setPosition(160, 284);
    pad_->setTouchHandler([&seen](TouchEvent& e) {
      seen.events.emplace_back("touch");
      seen.touches.push_back(e);
      return true;
    });
    // Registered while the scene is being built, which is early enough to hear applicationStart.
    rt.systemEvents().addListener(
        [&seen](const SystemEvent& e) { seen.events.emplace_back(systemEventName(e.type)); });
  }
  // The pad was inserted into the runtime's root, so the scene takes it out again by hand.
  ~Recorder() override { pad_->removeSelf(); }

 private:
  std::shared_ptr<Rect> pad_;
};

// Takes the position as fractions of the window, so tests need not know its size in pixels. With a
// width of 320, an fx of 0.75 gives x = 240.
void pushMouse(SDL_Window* window, Uint32 type, double fx, double fy) {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_Event e{};
  e.type = type;
  // Motion and button events use different members of the SDL_Event union, so each kind fills in
  // its own.
  if (type == SDL_MOUSEMOTION) {
    e.motion.windowID = SDL_GetWindowID(window);
    // The cast drops the fraction, so a position can be off by up to a pixel.
    e.motion.x = static_cast<Sint32>(fx * w);
    e.motion.y = static_cast<Sint32>(fy * h);
    // Marks the left button as held, which makes the motion a drag.
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(fx * w);
    e.button.y = static_cast<Sint32>(fy * h);
  }
  // SDL copies the event into its queue, so the local one may go out of scope.
  SDL_PushEvent(&e);
}

// Also called from a timer's thread, which SDL_PushEvent allows.
void pushWindowEvent(SDL_Window* window, Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(window);
  e.window.event = event;
  SDL_PushEvent(&e);
}

// A run of the real window loop on SDL's dummy video driver, with input made up frame by
// frame through the hook.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before runWindow starts SDL, since the drivers are chosen at initialisation; the 1
    // replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // No session bus: the window draws its own notification banner, whatever the machine runs.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    options_.documents = temp_.path() / "docs";
  }
  // Calls one function after each frame. When the list is used up the hook returns false, which
  // ends the run, so three functions allow a fourth frame. Returns the result of runWindow, 0 in
  // the tests here.
  int run(std::vector<std::function<void(SDL_Window*)>> frames) {
    std::size_t frame = 0;
    WindowHooks hooks;
    hooks.afterFrame = [&](SDL_Window* window, bool) {
      if (frame >= frames.size()) return false;
      frames[frame++](window);
      return true;
    };
    return runWindow(
        options_, [this](Engine& engine) { return std::make_unique<Recorder>(engine, seen_); },
        hooks);
  }
  test_support::TempFolder temp_;
  RunOptions options_;
  Seen seen_;
};

TEST_F(WindowTest, MouseBecomesTouchesInContentUnits) {
  EXPECT_EQ(run({[](SDL_Window* w) {
                   pushMouse(w, SDL_MOUSEBUTTONDOWN, 0.5, 0.25);
                   // Pushed in the same frame as the press, so the two must come out as separate
                   // touches in this order.
                   pushMouse(w, SDL_MOUSEMOTION, 0.75, 0.5);
                 },
                 [](SDL_Window* w) { pushMouse(w, SDL_MOUSEBUTTONUP, 0.25, 0.75); },
                 [](SDL_Window* w) { pushWindowEvent(w, SDL_WINDOWEVENT_CLOSE); }}),
            0);
  EXPECT_EQ(seen_.events, (std::vector<std::string>{"applicationStart", "touch", "touch", "touch",
                                                    "applicationExit"}));
  ASSERT_EQ(seen_.touches.size(), 3u);
  struct Want {
    TouchPhase phase;
    double x, y;
  };
  // Fractions times the 320 by 568 content: the press at (0.5, 0.25) becomes (160, 142), the drag
  // to (0.75, 0.5) becomes (240, 284).
  const Want want[] = {
      {TouchPhase::Began, 160, 142}, {TouchPhase::Moved, 240, 284}, {TouchPhase::Ended, 80, 426}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(seen_.touches[i].phase, want[i].phase);
    // Within one window pixel.
    EXPECT_NEAR(seen_.touches[i].x, want[i].x, 1.0);
    EXPECT_NEAR(seen_.touches[i].y, want[i].y, 1.0);
  }
}

TEST_F(WindowTest, LosingTheWindowSuspendsAndGettingItBackResumes) {
  EXPECT_EQ(run({[](SDL_Window* w) {
                   // Hidden and shown again at once is no suspension.
                   pushWindowEvent(w, SDL_WINDOWEVENT_HIDDEN);
                   pushWindowEvent(w, SDL_WINDOWEVENT_SHOWN);
                 },
                 [](SDL_Window* w) {
                   pushWindowEvent(w, SDL_WINDOWEVENT_FOCUS_LOST);
                   // Comes back from another thread while the loop waits, frozen.
                   SDL_AddTimer(
                       50,
                       [](Uint32, void* window) -> Uint32 {
                         pushWindowEvent(static_cast<SDL_Window*>(window),
                                         SDL_WINDOWEVENT_FOCUS_GAINED);
                         // Zero keeps the SDL timer from firing again, so focus comes back once.
                         return 0;
                       },
                       w);
                 },
                 [](SDL_Window*) {}}),
            0);
  // A single suspend and resume pair, both from the second frame; the hidden and shown pair of the
  // first leaves no trace.
  EXPECT_EQ(seen_.events, (std::vector<std::string>{"applicationStart", "applicationSuspend",
                                                    "applicationResume", "applicationExit"}));
}

TEST_F(WindowTest, AnOpenAlertTakesTheTouchesAndItsButtonAnswers) {
  // Starts at 0, which is no button's index, as these count from 1.
  int answered = 0;
  EXPECT_EQ(run({[&](SDL_Window*) {
                   seen_.engine->alerts().show("Title", "Message", {"OK", "Cancel"},
                                               [&](const AlertResult& r) { answered = r.index; });
                 },
                 // The panel sits in the middle; its two buttons make its bottom row.
                 [](SDL_Window* w) { pushMouse(w, SDL_MOUSEBUTTONDOWN, 0.75, 0.5 + 30.0 / 568); },
                 [](SDL_Window* w) { pushMouse(w, SDL_MOUSEBUTTONUP, 0.75, 0.5 + 30.0 / 568); },
                 [](SDL_Window*) {}}),
            0);
  // The tap at three quarters of the width falls on the right button, "Cancel", the second in the
  // list.
  EXPECT_EQ(answered, 2);
  // The pad lies under the panel, yet neither press nor release was recorded as a touch.
  EXPECT_EQ(seen_.events, (std::vector<std::string>{"applicationStart", "applicationExit"}));
}

// A tap on the notification banner opens it, even over an open alert; the app under it sees no
// touch.
TEST_F(WindowTest, ATapOnTheNotificationBannerOpensItOnce) {
  int opened = 0;
  std::vector<std::function<void(SDL_Window*)>> frames{[&](SDL_Window*) {
    seen_.engine->alerts().show("Title", "Message", {"OK"});
    seen_.engine->notifications().post("Glyphtale", "Hints for you", [&] { ++opened; });
  }};
  // Real frames: time for the banner to slide in.
  frames.resize(20, [](SDL_Window*) {});
  // Two whole taps, one event per frame, at content height 30; the last release is added after the
  // loop.
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEBUTTONDOWN}) {
    frames.emplace_back([type](SDL_Window* w) { pushMouse(w, type, 0.5, 30.0 / 568); });
  }
  frames.emplace_back([](SDL_Window* w) { pushMouse(w, SDL_MOUSEBUTTONUP, 0.5, 30.0 / 568); });
  frames.emplace_back([](SDL_Window*) {});
  EXPECT_EQ(run(std::move(frames)), 0);
  // The second tap hits the same spot but must not open the notification again, nor reach the app
  // below.
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(seen_.events, (std::vector<std::string>{"applicationStart", "applicationExit"}));
}

// The middle pixel of a surface, as 0xAARRGGBB.
Uint32 middlePixel(SDL_Surface* surface) {
  // Converted first, because the surface may have any pixel format and the read below needs four
  // bytes per pixel.
  const SurfacePtr argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
  // near() takes 0 for black, a colour the launch test refuses as its wanted one, so a failed
  // conversion cannot pass there.
  if (!argb) return 0;
  // The pitch counts bytes and may include padding, so the row is found on a byte pointer before
  // the cast to pixels.
  const auto* row = static_cast<const Uint8*>(argb->pixels) + argb->pitch * (argb->h / 2);
  return reinterpret_cast<const Uint32*>(row)[argb->w / 2];
}

// Compares blue, green and red and leaves out alpha. Each may differ by up to 8: 0x10 and 0x18
// match, 0x10 and 0x19 do not.
bool near(Uint32 a, Uint32 b) {
  for (int shift : {0, 8, 16}) {
    // Cast to int before subtracting, since an unsigned difference would wrap around when b is
    // larger.
    if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) >
        8) {
      return false;
    }
  }
  return true;
}

// The window shows the launch picture before the app is made, as a phone does; the app's first
// frame comes after.
TEST_F(WindowTest, TheLaunchPictureShowsBeforeTheAppIsMade) {
  const SurfacePtr picture(
      IMG_Load((playerFolders(options_).resource / "Default-568h@2x.png").c_str()));
  ASSERT_NE(picture, nullptr);
  const Uint32 want = middlePixel(picture.get());
  ASSERT_FALSE(near(want, 0xff000000)) << "a launch picture that a cleared window also shows";
  std::vector<std::string> order;
  Uint32 shown = 0;
  WindowHooks hooks;
  hooks.launchShown = [&](SDL_Window* window) {
    order.emplace_back("launch shown");
    // Read inside the hook, as later frames draw over the picture. The surface belongs to the
    // window and is therefore not put into a SurfacePtr.
    shown = middlePixel(SDL_GetWindowSurface(window));
  };
  hooks.afterFrame = [&](SDL_Window*, bool) {
    order.emplace_back("frame");
    // Ends the run after its first frame, so the order holds a single "frame".
    return false;
  };
  const SceneFactory app = [&](Engine& engine) {
    order.emplace_back("app made");
    return std::make_unique<Recorder>(engine, seen_);
  };
  EXPECT_EQ(runWindow(options_, app, hooks), 0);
  EXPECT_EQ(order, (std::vector<std::string>{"launch shown", "app made", "frame"}));
  EXPECT_TRUE(near(shown, want)) << std::hex << shown << " instead of " << want;
}

}  // namespace
}  // namespace glyphtale::platform
