#include "platform/backend/engine.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/recording_audio_device.hpp"
#include "platform/backend/sdl/image_cache.hpp"
#include "platform/backend/sdl/ttf_text_measurer.hpp"

namespace glyphtale::platform {

namespace {

RuntimeOptions runtimeOptions(const EngineSettings& settings) {
  RuntimeOptions o;
  o.epochSeconds = settings.epochSeconds;
  o.contentWidth = settings.device.contentWidth;
  o.folders = settings.folders;
  return o;
}

}  // namespace

Engine::Engine(EngineSettings settings, EngineParts parts)
    : files_(settings.folders),
      runtime_(runtimeOptions(settings)),
      audioDevice_(parts.audioDevice ? std::move(parts.audioDevice)
                                     : std::make_shared<RecordingAudioDevice>(runtime_.clock())),
      audio_(std::make_unique<Audio>(audioDevice_, files_)),
      urlLauncher_(parts.urlLauncher ? std::move(parts.urlLauncher)
                                     : std::make_shared<RecordingUrlLauncher>()),
      urls_(urlLauncher_),
      device_(describeDevice(settings.device, files_)) {
  if (parts.fonts) runtime_.setTextMeasurer(std::make_shared<TtfTextMeasurer>(parts.fonts));
  runtime_.setImageProbe(std::make_shared<SdlImageProbe>(files_));
  runtime_.addPoller([this](double) { audio_->update(); });
  const bool wait = settings.webWaitsRealTime;
  runtime_.addPoller([this, wait](double budgetMs) {
    web_.poll(wait ? static_cast<int>(std::ceil(std::min(budgetMs, 60'000.0))) : 0);
  });
}

Engine::~Engine() = default;

}  // namespace glyphtale::platform
