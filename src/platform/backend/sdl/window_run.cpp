#include "platform/backend/sdl/window_run.hpp"

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "platform/backend/headless/canvas_screenshot.hpp"
#include "platform/backend/launch_picture.hpp"
#include "platform/backend/photo_library.hpp"
#include "platform/backend/sdl/alert_overlay.hpp"
#include "platform/backend/sdl/desktop_notifier.hpp"
#include "platform/backend/sdl/mixer_audio_device.hpp"
#include "platform/backend/sdl/picture_decoder.hpp"
#include "platform/backend/sdl/scene_renderer.hpp"
#include "platform/backend/sdl/sdl_library.hpp"
#include "platform/backend/sdl/sub_buffer_present.hpp"
#include "platform/backend/sdl/window_overlays.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/native/window_title.hpp"
#include "platform/runtime/log.hpp"
#include "platform/text/font_table.hpp"

namespace glyphtale::platform {

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

// The display's refresh period where presents wait for it, 60 frames a second otherwise.
double frameLength(SDL_Window* window, bool vsync) {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (!vsync || display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 ||
      mode.refresh_rate < 30) {
    return kFrameMs;
  }
  return 1000.0 / mode.refresh_rate;
}

// SDL's audio subsystem for as long as it lives, when the machine has any audio output.
class AudioSubsystem {
 public:
  AudioSubsystem() : up_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (!up_) logLine(std::string("audio: ") + SDL_GetError());
  }
  ~AudioSubsystem() {
    if (up_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  AudioSubsystem(const AudioSubsystem&) = delete;
  AudioSubsystem& operator=(const AudioSubsystem&) = delete;
  bool up() const { return up_; }

 private:
  bool up_;
};

double nowMs() {
  return 1000.0 * static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// A window of the emulated device's shape that fits the screen, at most 1.5 times the content.
SDL_Point windowSize(const DeviceInfo& device, double contentHeight) {
  SDL_Rect usable{0, 0, 1280, 1024};
  SDL_GetDisplayUsableBounds(0, &usable);
  const double aspect = static_cast<double>(device.pixelWidth) / device.pixelHeight;
  double h = std::min(1.5 * contentHeight, 0.92 * usable.h);
  double w = h * aspect;
  if (w > 0.92 * usable.w) {
    w = 0.92 * usable.w;
    h = w / aspect;
  }
  return {std::max(160, static_cast<int>(std::lround(w))),
          std::max(160, static_cast<int>(std::lround(h)))};
}

// The window's renderer, made on the event thread (SDL's renderers are not for other threads):
// the first screen's pictures decode on a worker meanwhile.
struct MadeRenderer {
  RendererPtr renderer;
  bool vsync = true;
  std::string error;
};

MadeRenderer makeRenderer(SDL_Window* window) {
  MadeRenderer made;
  made.renderer.reset(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!made.renderer) {
    made.vsync = false;
    made.renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  }
  if (!made.renderer) made.error = SDL_GetError();
  return made;
}

// Asks `decoder` for the resource pictures under `object` that may show, by file.
void decodeShown(const DisplayObject& object, const Files& files, PictureDecoder& decoder,
                 std::map<std::string, std::future<DecodedPicture>>& out) {
  if (!object.isVisible() || object.alpha() <= 0.0) return;
  if (object.kind() == DisplayKind::Group) {
    for (const auto& child : static_cast<const Group&>(object).children()) {
      decodeShown(*child, files, decoder, out);
    }
    return;
  }
  if (object.kind() != DisplayKind::Image) return;
  const auto& image = static_cast<const Image&>(object);
  if (image.baseFolder() != BaseFolder::Resource || out.contains(image.file())) return;
  if (const auto path = files.pathFor(image.file(), BaseFolder::Resource)) {
    out.emplace(image.file(), decoder.decodeLater(*path));
  }
}

// Turns the window's input and life-cycle events into the app's touches and system events.
class WindowLoop {
 public:
  WindowLoop(Engine& engine, SDL_Window* window, WindowOverlays& overlay)
      : engine_(engine), window_(window), overlay_(overlay) {}

  // False once the window is closed.
  bool handle(const SDL_Event& e);
  // Suspends or resumes as the events handled since the last call left the window; a window
  // hidden and shown again in one go (as at start) stays running.
  void settle();
  bool suspended() const { return suspended_; }
  // Whether the window lost what it showed (uncovered, resized) since the last call.
  bool takeExposed() { return std::exchange(exposed_, false); }
  // Runs the engine up to the present moment. After a suspension that step holds the whole
  // time away, after the resume event.
  void stepToNow();

 private:
  Point toContent(double windowX, double windowY) const;
  void touch(TouchPhase phase, Point p, int id);

  Engine& engine_;
  SDL_Window* window_;
  WindowOverlays& overlay_;
  bool suspended_ = false;
  bool away_ = false;  // hidden, minimised or without focus
  bool exposed_ = true;
  double lastStep_ = nowMs();
  bool mouseDown_ = false;
  std::map<SDL_FingerID, int> fingers_;
  int nextFinger_ = 1;
  std::set<int> onStage_;  // touches the app has seen begin
  int heldButton_ = 0;
  // The touch on the notification banner, and the notification it began on.
  std::optional<int> bannerTouch_;
  std::uint64_t bannerHeld_ = 0;
};

Point WindowLoop::toContent(double windowX, double windowY) const {
  int w = 1;
  int h = 1;
  SDL_GetWindowSize(window_, &w, &h);
  const Stage& stage = engine_.runtime().stage();
  return {windowX * stage.contentWidth() / std::max(1, w),
          windowY * stage.contentHeight() / std::max(1, h)};
}

void WindowLoop::touch(TouchPhase phase, Point p, int id) {
  const bool began = phase == TouchPhase::Began;
  const bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
  // The banner lies over everything: a tap on it opens its notification.
  NotificationBanner* banner = overlay_.banner();
  if (began && banner != nullptr && banner->contains(p)) {
    bannerTouch_ = id;
    bannerHeld_ = banner->showing();
    return;
  }
  if (bannerTouch_ == id) {
    if (!ends) return;
    bannerTouch_.reset();
    if (phase == TouchPhase::Ended && banner->showing() == bannerHeld_ && banner->contains(p)) {
      banner->open();
    }
    return;
  }
  AlertOverlay& alert = overlay_.alert();
  if (began && alert.sync() == nullptr) onStage_.insert(id);
  if (onStage_.contains(id)) {
    engine_.runtime().queueTouch({phase, p.x, p.y, id});
    if (ends) onStage_.erase(id);
    return;
  }
  // The alert is modal: its buttons take every touch that began while it was open.
  if (alert.sync() == nullptr) return;
  if (began) heldButton_ = alert.buttonAt(p);
  const int under = alert.buttonAt(p);
  alert.setPressed(under == heldButton_ ? heldButton_ : 0);
  if (ends) {
    const int button = heldButton_;
    heldButton_ = 0;
    alert.setPressed(0);
    if (phase == TouchPhase::Ended && button != 0 && under == button) {
      engine_.alerts().press(button);
    }
  }
}

void WindowLoop::stepToNow() {
  const double now = nowMs();
  engine_.step(now - lastStep_);
  lastStep_ = now;
}

void WindowLoop::settle() {
  if (away_ == suspended_) return;
  suspended_ = away_;
  engine_.runtime().queueSystemEvent(
      {suspended_ ? SystemEventType::ApplicationSuspend : SystemEventType::ApplicationResume});
  stepToNow();
}

bool WindowLoop::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
          away_ = true;
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          away_ = false;
          break;
        case SDL_WINDOWEVENT_CLOSE:
          return false;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          exposed_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
        mouseDown_ = true;
        touch(TouchPhase::Began, toContent(e.button.x, e.button.y), 0);
      }
      break;
    case SDL_MOUSEMOTION:
      if (mouseDown_) touch(TouchPhase::Moved, toContent(e.motion.x, e.motion.y), 0);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        touch(TouchPhase::Ended, toContent(e.button.x, e.button.y), 0);
      }
      break;
    case SDL_TEXTINPUT:
      engine_.runtime().queueTextInput({.text = e.text.text});
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_BACKSPACE) {
        engine_.runtime().queueTextInput({.kind = TextInputEvent::Kind::Backspace});
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const Stage& stage = engine_.runtime().stage();
      const Point p{e.tfinger.x * stage.contentWidth(), e.tfinger.y * stage.contentHeight()};
      if (e.type == SDL_FINGERDOWN) fingers_[e.tfinger.fingerId] = nextFinger_++;
      const auto it = fingers_.find(e.tfinger.fingerId);
      if (it == fingers_.end()) break;
      const int id = it->second;
      if (e.type == SDL_FINGERUP) fingers_.erase(it);
      touch(e.type == SDL_FINGERDOWN ? TouchPhase::Began
            : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                     : TouchPhase::Moved,
            p, id);
      break;
    }
    default:
      break;
  }
  return true;
}

}  // namespace

int runWindow(const RunOptions& options, const SceneFactory& makeScene, WindowHooks hooks) {
  // A touch is a touch: no mouse events made from it, and no touches made from the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  std::string error;
  const auto library = SdlLibrary::open(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER, &error);
  if (!library) {
    logLine("SDL: " + error);
    return 1;
  }
  const AudioSubsystem audio;
  const FolderRoots folders = playerFolders(options);
  const auto fonts = std::make_shared<FontCatalog>(
      FontTable::load(folders.resource / FontTable::kFileName).resolver());
  std::shared_ptr<MixerAudioDevice> mixer;
  if (audio.up()) mixer = MixerAudioDevice::open();
  // Closes the sound output beside the rest of a quit (before the audio subsystem goes), as
  // closing waits for SDL's audio thread to play out its last buffers.
  std::jthread closingAudio;

  EngineSettings settings;
  settings.folders = folders;
  settings.device = deviceSettings(options);
  settings.webWaitsRealTime = false;
  Engine engine(
      std::move(settings),
      {.fonts = fonts, .audioDevice = mixer, .urlLauncher = std::make_shared<SpawnUrlLauncher>()});
  const Stage& stage = engine.runtime().stage();

  const SDL_Point size = windowSize(engine.device(), stage.contentHeight());
  WindowPtr window(SDL_CreateWindow("Glyphtale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    size.x, size.y,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    logLine(std::string("window: ") + SDL_GetError());
    return 1;
  }
  // The launch picture decodes while the renderer is made.
  const auto launch = launchPicture(engine.device(), stage, engine.files());
  PictureDecoder firstDecoder;
  std::map<std::string, std::future<DecodedPicture>> firstPictures;
  if (launch) decodeShown(*launch, engine.files(), firstDecoder, firstPictures);
  auto [renderer, vsync, rendererError] = makeRenderer(window.get());
  if (!renderer) {
    logLine("renderer: " + rendererError);
    return 1;
  }
  const double frameMs = frameLength(window.get(), vsync);
  SceneRenderer scene(renderer.get(), engine.files(), fonts, /*decodeAhead=*/true);
  // Where it can, the window shows only what a frame drew again, from a back buffer kept.
  const auto presenter = SubBufferPresenter::open(window.get(), renderer.get());
  SDL_Renderer* const output = renderer.get();
  const auto show = [&](const DisplayObject& root, const DisplayObject* over, bool whole) {
    int ow = 0;
    int oh = 0;
    SDL_GetRendererOutputSize(output, &ow, &oh);
    const Affine stretch{ow / stage.contentWidth(), 0, 0, oh / stage.contentHeight(), 0, 0};
    const auto& drawn = scene.drawChanges(root, stretch, over, whole, presenter != nullptr);
    if (presenter) {
      presenter->present(drawn);
    } else {
      SDL_RenderPresent(output);
    }
  };
  // Each picture once: those taken stay named, so that they are not decoded again.
  const auto adoptFirst = [&] {
    for (auto& [file, decoded] : firstPictures) {
      if (decoded.valid()) scene.images().adopt(file, std::move(decoded));
    }
  };
  // As on a phone, the launch picture shows from the start while the app is made; the app's
  // first frame then draws over it. It stays alive until then, as the renderer remembers what
  // it drew last.
  if (launch) {
    adoptFirst();
    show(*launch, nullptr, true);
    if (hooks.launchShown) hooks.launchShown(window.get());
  }

  AlertOverlay alert(engine.alerts(), engine.runtime().textMeasurer(), stage.contentWidth(),
                     stage.contentHeight());
  const NotificationDisplay notifications =
      chooseNotificationDisplay(engine.notifications(), engine.runtime(), "Glyphtale");
  WindowOverlays overlay(alert, notifications.banner.get());
  engine.runtime().setScreenCapture(std::make_shared<PhotoLibrary>(
      engine.runtime().clock(), userPicturesFolder, canvasScreenshot(engine, fonts, overlay)));
  const auto app = makeScene(engine);
  engine.runtime().queueSystemEvent({SystemEventType::ApplicationStart});
  engine.step(0);
  decodeShown(*engine.runtime().root(), engine.files(), firstDecoder, firstPictures);
  adoptFirst();

  // Its clock starts here: the first step does not carry the start-up's time, which would use up
  // the launch picture's fade before it showed.
  WindowLoop loop(engine, window.get(), overlay);
  bool running = true;
  const DisplayObject* shownOverlay = nullptr;
  int shownBadge = 0;
  while (running) {
    SDL_Event e;
    // Frozen while away: no frames, only waiting for the window to come back.
    if (loop.suspended() && SDL_WaitEventTimeout(&e, 250) != 0) running = loop.handle(e);
    while (running && SDL_PollEvent(&e) != 0) running = loop.handle(e);
    if (!running) break;
    loop.settle();
    if (loop.suspended()) continue;

    const double frameStart = nowMs();
    loop.stepToNow();
    // The system's text input (and its input method) is on only while a text box has the focus.
    const bool typing = engine.runtime().textInput().active();
    if (typing && SDL_IsTextInputActive() != SDL_TRUE) SDL_StartTextInput();
    if (!typing && SDL_IsTextInputActive() == SDL_TRUE) SDL_StopTextInput();
    if (engine.deviceState().badge != shownBadge) {
      shownBadge = engine.deviceState().badge;
      SDL_SetWindowTitle(window.get(), windowTitle("Glyphtale", shownBadge).c_str());
    }

    const DisplayObject* over = overlay.sync();
    const DisplayObject& root = *engine.runtime().root();
    // An overlay come or gone, a picture rewritten or a window that lost what it showed: all
    // drawn again.
    const bool whole = loop.takeExposed() || scene.picturesChanged() || over != shownOverlay;
    const bool changed = whole || root.hasChanges() || (over != nullptr && over->hasChanges());
    shownOverlay = over;
    if (changed) show(root, over, whole);
    // After the drawing, which reads what changed.
    root.takeChanges();
    if (over != nullptr) over->takeChanges();
    if (hooks.afterFrame && !hooks.afterFrame(window.get(), changed)) running = false;
    // Waits out the frame, taking the events that come meanwhile, so that a still screen sleeps
    // and a display without vsync gets no more frames than one with it. A present that waited
    // for the display left nothing to wait.
    for (double left = frameStart + frameMs - nowMs(); running && left >= 1.0;
         left = frameStart + frameMs - nowMs()) {
      if (SDL_WaitEventTimeout(&e, static_cast<int>(left)) != 0) running = loop.handle(e);
    }
  }
  engine.runtime().queueSystemEvent({SystemEventType::ApplicationExit});
  engine.step(0);
  if (mixer) closingAudio = std::jthread([mixer] { mixer->close(); });
  // The capture draws with the overlay, which goes before the engine.
  engine.runtime().setScreenCapture(nullptr);
  return 0;
}

}  // namespace glyphtale::platform
