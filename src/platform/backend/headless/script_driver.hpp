#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/engine.hpp"
#include "platform/backend/headless/script.hpp"
#include "platform/display/text.hpp"

namespace glyphtale::platform {

// Plays a script against an engine on the manual clock, in frames of 1000/60 ms, as a person
// would play the app.
class ScriptDriver {
 public:
  static constexpr double kFrameMs = 1000.0 / 60.0;
  using Screenshot = std::function<bool(const std::filesystem::path&)>;

  ScriptDriver(Engine& engine, Screenshot screenshot)
      : engine_(engine), screenshot_(std::move(screenshot)) {}

  // Runs the commands in order: 0 when all ran (or the script quit), 1 at the first that could
  // not, with the reason on the console. The app hears applicationExit at the end.
  int run(const std::vector<ScriptCommand>& commands);
  // Frames of game time; while the app is suspended the time only adds to its time away.
  void runFor(double ms);

 private:
  // Empty when the command ran, else why it could not.
  std::string execute(const ScriptCommand& command);
  void touch(TouchPhase phase, double x, double y);
  // Taps the centre of the shown text, if nothing that takes touches lies in front of it.
  std::string tapText(const std::string& text);
  // Plays frames until the text shows, for at most `ms`.
  std::string waitFor(const std::string& text, double ms);

  Engine& engine_;
  Screenshot screenshot_;
  bool suspended_ = false;
  double awayMs_ = 0.0;
};

// The frontmost text object that a person sees showing exactly `text` (visible, not fully
// transparent, through every parent), or nullptr.
std::shared_ptr<Text> findShownText(const DisplayObject& root, std::string_view text);

}  // namespace glyphtale::platform
