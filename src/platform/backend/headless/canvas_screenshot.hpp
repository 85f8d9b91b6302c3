#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/backend/engine.hpp"
#include "platform/backend/sdl/font_catalog.hpp"
#include "platform/backend/sdl/window_overlays.hpp"

namespace glyphtale::platform {

// Draws the engine's display tree, with the open alert and the notification banner over it, into
// a software canvas at the emulated device's pixel size and saves it as a PNG; false when it
// cannot be drawn or written. The canvas is made at the first call. Needs a live SdlLibrary; the
// engine, fonts and overlays must outlive the function.
using CanvasScreenshot = std::function<bool(const std::filesystem::path& file)>;
CanvasScreenshot canvasScreenshot(Engine& engine, std::shared_ptr<const FontCatalog> fonts,
                                  WindowOverlays& overlay);

}  // namespace glyphtale::platform
