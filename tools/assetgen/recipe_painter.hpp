#pragma once

#include <cairo.h>

#include <nlohmann/json.hpp>
#include <string>

#include "assetgen/canvas.hpp"
#include "assetgen/font_face.hpp"

namespace glyphtale::assetgen {

// A rectangle in content units.
struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

// Draws the UI images from the recipe book (assets/ui_recipes.json): a palette, fonts, named
// shadows, reusable styles and, per image path, a list of drawing steps in content units.
// Surfaces come out at twice the content size.
class RecipePainter {
 public:
  RecipePainter(nlohmann::json book, FontLibrary& fonts);

  bool hasRecipe(const std::string& path) const;
  // Throws std::runtime_error naming the image and the step when a recipe cannot be drawn.
  Surface paint(const std::string& path, double widthUnits, double heightUnits);
  const nlohmann::json& images() const { return book_.at("images"); }

 private:
  struct Frame;
  void drawSteps(cairo_t* cr, const nlohmann::json& steps, const Frame& frame);
  void drawStep(cairo_t* cr, const nlohmann::json& step, const Frame& frame);
  void drawShape(cairo_t* cr, const nlohmann::json& step, const Frame& frame);
  void drawWithEffects(cairo_t* cr, const nlohmann::json& step, const Frame& frame);
  void drawText(cairo_t* cr, const nlohmann::json& step, const Box& box);
  void drawUse(cairo_t* cr, const nlohmann::json& step, const Frame& frame);
  void drawGroup(cairo_t* cr, const nlohmann::json& step, const Frame& frame);

  void setPaint(cairo_t* cr, const nlohmann::json& paint, const Box& box) const;
  void fillAndStroke(cairo_t* cr, const nlohmann::json& step, const Box& box) const;
  nlohmann::json resolveShadow(const nlohmann::json& spec) const;
  struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
  };
  Rgba color(const nlohmann::json& value) const;

  nlohmann::json book_;
  FontLibrary& fonts_;
  int canvasPxW_ = 0, canvasPxH_ = 0;
};

}  // namespace glyphtale::assetgen
