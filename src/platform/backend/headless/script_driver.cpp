#include "platform/backend/headless/script_driver.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/backend/headless/tree_dump.hpp"
#include "platform/display/group.hpp"
#include "platform/files/file_io.hpp"
#include "platform/runtime/log.hpp"

namespace glyphtale::platform {

namespace {

std::shared_ptr<Text> frontmost(const std::shared_ptr<DisplayObject>& object,
                                std::string_view text) {
  if (!object->isVisible() || object->alpha() <= 0.0) return nullptr;
  if (object->kind() == DisplayKind::Group) {
    const auto& children = static_cast<const Group&>(*object).children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      if (auto found = frontmost(*it, text)) return found;
    }
    return nullptr;
  }
  if (object->kind() != DisplayKind::Text) return nullptr;
  auto t = std::static_pointer_cast<Text>(object);
  return t->text() == text ? t : nullptr;
}

}  // namespace

std::shared_ptr<Text> findShownText(const DisplayObject& root, std::string_view text) {
  // const_pointer_cast: the search hands out the object to tap, not to change.
  auto self = std::const_pointer_cast<DisplayObject>(root.shared_from_this());
  return frontmost(self, text);
}

void ScriptDriver::runFor(double ms) {
  if (suspended_) {
    awayMs_ += ms;
    return;
  }
  // Whole frames, then what is left; a step with web requests in flight gives them its length
  // in real time.
  while (ms > 1e-9) {
    const double dt = std::min(kFrameMs, ms);
    engine_.step(dt);
    ms -= dt;
  }
}

std::string ScriptDriver::tapText(const std::string& wanted) {
  const std::string shown = "\"" + printableScriptText(wanted) + "\"";
  const auto text = findShownText(*engine_.runtime().root(), wanted);
  if (!text) return "no text " + shown + " is shown";
  const Bounds b = text->contentBounds();
  const Point centre{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  // A person's finger lands on whatever takes touches in front of the text, so a text under
  // another screen's plate is not there to tap.
  const auto hits = engine_.runtime().stage().hitTest(centre);
  const auto at = std::find(hits.begin(), hits.end(), text);
  if (at == hits.end()) return "the text " + shown + " cannot be touched at its centre";
  const auto cover =
      std::find_if(hits.begin(), at, [](const auto& o) { return o->touchHandler(); });
  if (cover != at) return "the text " + shown + " is covered by " + describeObject(**cover);
  touch(TouchPhase::Began, centre.x, centre.y);
  touch(TouchPhase::Ended, centre.x, centre.y);
  return {};
}

std::string ScriptDriver::waitFor(const std::string& wanted, double ms) {
  for (double waited = 0.0; !findShownText(*engine_.runtime().root(), wanted);) {
    if (waited >= ms) {
      return "no text \"" + printableScriptText(wanted) + "\" showed within " +
             std::to_string(std::lround(ms)) + " ms";
    }
    const double dt = std::min(kFrameMs, ms - waited);
    runFor(dt);
    waited += dt;
  }
  return {};
}

void ScriptDriver::touch(TouchPhase phase, double x, double y) {
  engine_.runtime().queueTouch({phase, x, y, 0});
  runFor(kFrameMs);
}

std::string ScriptDriver::execute(const ScriptCommand& c) {
  const auto& n = c.numbers;
  const bool touches = c.op == ScriptOp::Tap || c.op == ScriptOp::Drag || c.op == ScriptOp::TapText;
  // While away the app's time stands still, so nothing it would show can come.
  if ((touches || c.op == ScriptOp::WaitFor) && suspended_) {
    return "the app is suspended; resume it first";
  }
  // The alert is modal, as on a phone and in the window.
  if (touches && engine_.alerts().shown() != nullptr) {
    return "an alert is open; answer it first (alert N)";
  }
  switch (c.op) {
    case ScriptOp::Wait:
      runFor(n[0]);
      return {};
    case ScriptOp::Tap:
      touch(TouchPhase::Began, n[0], n[1]);
      touch(TouchPhase::Ended, n[0], n[1]);
      return {};
    case ScriptOp::Drag: {
      touch(TouchPhase::Began, n[0], n[1]);
      const int frames = std::max(1, static_cast<int>(std::lround(n[4] / kFrameMs)));
      for (int i = 1; i <= frames; ++i) {
        const double t = static_cast<double>(i) / frames;
        touch(TouchPhase::Moved, n[0] + (n[2] - n[0]) * t, n[1] + (n[3] - n[1]) * t);
      }
      touch(TouchPhase::Ended, n[2], n[3]);
      return {};
    }
    case ScriptOp::TapText:
      return tapText(c.argument);
    case ScriptOp::WaitFor:
      return waitFor(c.argument, n[0]);
    case ScriptOp::Alert: {
      const Alert* shown = engine_.alerts().shown();
      if (shown == nullptr) return "no alert is open";
      const int button = static_cast<int>(n[0]);
      if (!engine_.alerts().press(button)) {
        return "the alert \"" + shown->title + "\" has no button " + std::to_string(button);
      }
      runFor(kFrameMs);
      return {};
    }
    case ScriptOp::OpenNotification: {
      // As a click on the newest one, on its banner or the desktop's.
      NotificationCenter& center = engine_.notifications();
      if (center.shown().empty()) return "no notification is shown";
      center.open(center.shown().back().id);
      runFor(kFrameMs);
      return {};
    }
    case ScriptOp::Suspend:
      engine_.runtime().queueSystemEvent({SystemEventType::ApplicationSuspend});
      runFor(kFrameMs);
      suspended_ = true;
      awayMs_ = 0.0;
      return {};
    case ScriptOp::Resume:
      // Frozen while away: on return the clock jumps by the time away, the app hears the
      // resume, and then whatever fell due meanwhile runs.
      suspended_ = false;
      engine_.runtime().queueSystemEvent({SystemEventType::ApplicationResume});
      engine_.step(awayMs_);
      awayMs_ = 0.0;
      return {};
    case ScriptOp::Screenshot:
      return screenshot_ && screenshot_(c.argument)
                 ? ""
                 : "cannot write " + printableScriptText(c.argument);
    case ScriptOp::Dump: {
      // Like a screenshot, a dump goes only into a folder that is there.
      const std::filesystem::path file(c.argument);
      std::error_code ec;
      const auto folder =
          file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
      const std::string json = dumpTree(*engine_.runtime().root()).dump(1) + "\n";
      if (!std::filesystem::is_directory(folder, ec) || !writeFileAtomically(file, json)) {
        return "cannot write " + printableScriptText(c.argument);
      }
      return {};
    }
    case ScriptOp::Quit:
      return {};
  }
  return {};
}

int ScriptDriver::run(const std::vector<ScriptCommand>& commands) {
  int code = 0;
  for (const ScriptCommand& c : commands) {
    if (c.op == ScriptOp::Quit) break;
    if (const std::string why = execute(c); !why.empty()) {
      logLine("script line " + std::to_string(c.line) + ": " + why);
      code = 1;
      break;
    }
  }
  engine_.runtime().queueSystemEvent({SystemEventType::ApplicationExit});
  engine_.step(0);
  return code;
}

}  // namespace glyphtale::platform
