/*
 * Makes a function that draws the display tree and overlay as they are at each call into one
 * reused canvas, then saves it.
 */
#include "platform/backend/headless/canvas_screenshot.hpp"

#include "platform/backend/headless/software_canvas.hpp"

namespace glyphtale::platform {

CanvasScreenshot canvasScreenshot(Engine& engine, std::shared_ptr<const FontCatalog> fonts,
                                  WindowOverlays& overlay) {
  std::shared_ptr<SoftwareCanvas> canvas;
  return [&engine, fonts = std::move(fonts), &overlay,
          canvas](const std::filesystem::path& file) mutable {
    // A failed creation leaves canvas null, so the next call tries again; after a success the size
    // stays that of the first drawing.
    if (!canvas) {
      canvas = SoftwareCanvas::create(engine.device().pixelWidth, engine.device().pixelHeight,
                                      engine.files(), fonts);
    }
    if (!canvas) return false;
    const Stage& stage = engine.runtime().stage();
    canvas->render(*engine.runtime().root(), stage.contentWidth(), stage.contentHeight(),
                   overlay.sync());
    return canvas->savePng(file);
  };
}

}  // namespace glyphtale::platform
