/*
 * Wires one engine together: the runtime comes first, then sound, links and device data built on
 * it, and last the hooks the runtime calls back into.
 */
#include "platform/backend/engine.hpp"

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
  o.webWaitsRealTime = settings.webWaitsRealTime;
  return o;
}

}  // namespace

// Members are initialised in the order the class declares them, so runtime_ exists before the
// recorder takes its clock and audio_ its files.
Engine::Engine(EngineSettings settings, EngineParts parts)
    : runtime_(runtimeOptions(settings)),
      audioDevice_(parts.audioDevice ? std::move(parts.audioDevice)
                                     : std::make_shared<RecordingAudioDevice>(runtime_.clock())),
      audio_(std::make_unique<Audio>(audioDevice_, runtime_.files())),
      urlLauncher_(parts.urlLauncher ? std::move(parts.urlLauncher)
                                     : std::make_shared<RecordingUrlLauncher>()),
      urls_(urlLauncher_),
      device_(describeDevice(settings.device, runtime_.files())) {
  // Without fonts the runtime's text measurer is left as it is.
  if (parts.fonts) runtime_.setTextMeasurer(std::make_shared<TtfTextMeasurer>(parts.fonts));
  runtime_.setImageProbe(std::make_shared<SdlImageProbe>(runtime_.files()));
  // Capturing this relies on the engine staying at one address; it can be neither copied nor
  // moved.
  runtime_.addPoller([this](double) { audio_->update(); });
}

Engine::~Engine() = default;

}  // namespace glyphtale::platform
