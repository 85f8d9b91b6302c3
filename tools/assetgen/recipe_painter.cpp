/*
 * Turns a JSON recipe into a cairo surface. paint sizes the canvas at two pixels per content unit
 * and hands the image's steps to drawSteps, which fills in parameters and passes each step to
 * drawStep for effects, opacity and rotation; drawShape then lays the path and paints it. Groups
 * and styles lead back into drawSteps with a new Frame, so boxes, percentages and parameters nest.
 * The canvas's pixel size is kept in members because effect layers must match it, so paint has to
 * set it before a step is drawn. Bad recipe data throws, and the message gains context on its way
 * out to paint.
 */
#include "assetgen/recipe_painter.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "assetgen/soft_shadow.hpp"
#include "assetgen/svg_path.hpp"

namespace glyphtale::assetgen {

using nlohmann::json;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Style parameters: "$name" strings inside a style are replaced by the caller's values.
json substitute(const json& value, const json& vars) {
  if (value.is_string()) {
    const std::string& s = value.get_ref<const std::string&>();
    // The name must fill the string from its first character: "a$b" and a lone "$" stay as they
    // are, while a text of "$5" is looked up as the parameter "5".
    if (s.size() > 1 && s[0] == '$') {
      auto found = vars.find(s.substr(1));
      if (found == vars.end()) throw std::runtime_error("style parameter " + s + " not given");
      // The value keeps its own JSON type, so a parameter can stand for a number, a list or a
      // whole paint object.
      return *found;
    }
    return value;
  }
  if (value.is_array()) {
    json out = json::array();
    for (const json& v : value) out.push_back(substitute(v, vars));
    return out;
  }
  if (value.is_object()) {
    json out = json::object();
    for (auto it = value.begin(); it != value.end(); ++it)
      out[it.key()] = substitute(it.value(), vars);
    return out;
  }
  return value;
}

// A coordinate: a number in units, or "N%" of the frame's extent.
double coordinate(const json& v, double extent) {
  if (v.is_number()) return v.get<double>();
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    // With an extent of 200, "25%" gives 50, while the number 25 stays 25 whatever the extent.
    if (!s.empty() && s.back() == '%') return std::stod(s.substr(0, s.size() - 1)) / 100.0 * extent;
  }
  throw std::runtime_error("bad coordinate " + v.dump());
}

// Only appends a closed subpath, which the caller fills, strokes or clips. A null radius means
// square corners.
void roundedRect(cairo_t* cr, const Box& b, const json& radius) {
  double r[4] = {0, 0, 0, 0};  // top-left, top-right, bottom-right, bottom-left
  if (radius.is_number()) {
    std::fill(std::begin(r), std::end(r), radius.get<double>());
  } else if (radius.is_array() && radius.size() == 4) {
    for (int i = 0; i < 4; ++i) r[i] = radius[i].get<double>();
  } else if (!radius.is_null()) {
    throw std::runtime_error("radius must be a number or four numbers");
  }
  // Corners may not take more than half the shorter side, or neighbouring arcs would overlap: in a
  // 40 by 20 box a radius of 15 becomes 10.
  double limit = std::min(b.w, b.h) / 2;
  for (double& v : r) v = std::clamp(v, 0.0, limit);
  // Without a fresh subpath cairo would draw a line from an earlier current point to the first
  // arc. The straight sides come from the lines cairo adds between one arc and the next.
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.x + b.w - r[1], b.y + r[1], r[1], -kPi / 2, 0);
  cairo_arc(cr, b.x + b.w - r[2], b.y + b.h - r[2], r[2], 0, kPi / 2);
  cairo_arc(cr, b.x + r[3], b.y + b.h - r[3], r[3], kPi / 2, kPi);
  cairo_arc(cr, b.x + r[0], b.y + r[0], r[0], kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// A unit circle drawn under a scaled transform. The path outlives the restore, so a later stroke
// has the same width all round instead of being stretched with the box.
void ellipse(cairo_t* cr, const Box& b) {
  cairo_save(cr);
  cairo_translate(cr, b.x + b.w / 2, b.y + b.h / 2);
  cairo_scale(cr, b.w / 2, b.h / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void star(cairo_t* cr, const Box& b, int points, double inner, double rotateDeg) {
  double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
  // Angle zero points right and y grows downwards, so taking off 90 degrees puts the first tip at
  // the top.
  double start = (rotateDeg - 90) * kPi / 180;
  for (int i = 0; i < points * 2; ++i) {
    double k = (i % 2 == 0) ? 1.0 : inner;
    // Tips and notches alternate at equal angles: five points make ten vertices, 36 degrees apart,
    // with the odd ones pulled in by the factor inner.
    double a = start + i * kPi / points;
    double x = cx + std::cos(a) * b.w / 2 * k, y = cy + std::sin(a) * b.h / 2 * k;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

}  // namespace

// The space a list of steps is drawn in: its box, in the units of the current transform.
struct RecipePainter::Frame {
  Box box;
  // Values for "$name" strings in the steps drawn in this frame. At the top level of an image it
  // is empty, so a parameter there throws.
  json vars = json::object();

  // Percentages and offsets are taken from the frame's box, and the inset is applied after that.
  // In a frame at 10,10 of 200 by 100, a box of ["50%", 0, "50%", "100%"] gives 110,10 of 100 by
  // 100, and an inset of 5 makes it 115,15 of 90 by 90.
  Box place(const json& step) const {
    Box b = box;
    if (auto it = step.find("box"); it != step.end()) {
      const json& v = *it;
      if (!v.is_array() || v.size() != 4) throw std::runtime_error("box needs four values");
      b = {box.x + coordinate(v[0], box.w), box.y + coordinate(v[1], box.h),
           coordinate(v[2], box.w), coordinate(v[3], box.h)};
    }
    if (auto it = step.find("inset"); it != step.end()) {
      double l, t, r, bt;
      if (it->is_number()) {
        l = t = r = bt = it->get<double>();
      } else {
        // Four insets come in the order left, top, right, bottom.
        l = (*it)[0].get<double>(), t = (*it)[1].get<double>(), r = (*it)[2].get<double>(),
        bt = (*it)[3].get<double>();
      }
      b = {b.x + l, b.y + t, b.w - l - r, b.h - t - bt};
    }
    return b;
  }
};

RecipePainter::RecipePainter(json book, FontLibrary& fonts)
    : book_(std::move(book)), fonts_(fonts) {
  // Later lookups count on these sections being there: the const methods use operator[], which may
  // not be called for a missing key on a const json.
  for (const char* key : {"palette", "fonts", "shadows", "styles", "images"})
    if (!book_.contains(key)) book_[key] = json::object();
}

bool RecipePainter::hasRecipe(const std::string& path) const {
  return book_["images"].contains(path);
}

Surface RecipePainter::paint(const std::string& path, double widthUnits, double heightUnits) {
  // Rounded to whole pixels: 100.3 units become 201. drawWithEffects reads both members to size
  // its layers.
  canvasPxW_ = static_cast<int>(std::lround(widthUnits * 2));
  canvasPxH_ = static_cast<int>(std::lround(heightUnits * 2));
  Surface surface = makeSurface(canvasPxW_, canvasPxH_);
  Context cr = makeContext(surface.get());
  cairo_scale(cr.get(), 2, 2);
  try {
    drawSteps(cr.get(), book_["images"].at(path), Frame{{0, 0, widthUnits, heightUnits}});
  } catch (const std::exception& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
  // A cairo context keeps its first error and ignores drawing after it, so one check at the end
  // covers the calls made on this context.
  if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(path + ": " + cairo_status_to_string(cairo_status(cr.get())));
  return surface;
}

void RecipePainter::drawSteps(cairo_t* cr, const json& steps, const Frame& frame) {
  if (!steps.is_array()) throw std::runtime_error("a recipe is a list of steps");
  for (const json& raw : steps) {
    // Substitution runs before drawing, and through nested values as well, so the "with" of a
    // nested style can pass on parameters of the style around it.
    json step = substitute(raw, frame.vars);
    try {
      drawStep(cr, step, frame);
    } catch (const std::exception& e) {
      // Nested lists each add their own " in ..." part, the innermost step first, cut to 120
      // characters.
      throw std::runtime_error(std::string(e.what()) + " in " + step.dump().substr(0, 120));
    }
  }
}

void RecipePainter::drawStep(cairo_t* cr, const json& step, const Frame& frame) {
  bool effects = step.contains("shadow") || step.contains("glow") || step.contains("silhouette");
  if (effects) {
    // This comes back to drawStep with the effect keys removed, so the recursion goes one level
    // deep.
    drawWithEffects(cr, step, frame);
    return;
  }
  double alpha = step.value("alpha", 1.0);
  // The group lets fill and stroke fade as one picture. Fading them separately would let the fill
  // show through the inner half of the stroke.
  if (alpha < 1) cairo_push_group(cr);
  cairo_save(cr);
  if (step.contains("rotate")) {
    Box b = frame.place(step);
    // Moves the box's centre to the origin, turns, and moves it back, so the shape spins in place.
    // Positive degrees turn clockwise, since y points down.
    cairo_translate(cr, b.x + b.w / 2, b.y + b.h / 2);
    cairo_rotate(cr, step["rotate"].get<double>() * kPi / 180);
    cairo_translate(cr, -(b.x + b.w / 2), -(b.y + b.h / 2));
  }
  drawShape(cr, step, frame);
  cairo_restore(cr);
  if (alpha < 1) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
  }
}

void RecipePainter::drawWithEffects(cairo_t* cr, const json& step, const Frame& frame) {
  // Draw the step alone on a layer of the canvas's size, then compose: shadow and glow from its
  // blurred alpha, then the layer itself (or its silhouette).
  Surface layer = makeSurface(canvasPxW_, canvasPxH_);
  Context lc = makeContext(layer.get());
  // With the same transform, the step lands on the layer at the very pixels it would cover on the
  // canvas.
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_set_matrix(lc.get(), &m);
  json plain = step;
  plain.erase("shadow");
  plain.erase("glow");
  plain.erase("silhouette");
  // Opacity is applied once, to the composed result below. Left in here it would count twice.
  plain.erase("alpha");
  drawStep(lc.get(), plain, frame);

  double alpha = step.value("alpha", 1.0);
  cairo_save(cr);
  // The layer is already in canvas pixels, so it is laid down without a transform. Offsets and
  // blur are therefore converted by the fixed factor 2 and neither turn with a rotated step nor
  // scale with a style's design size.
  cairo_identity_matrix(cr);
  cairo_push_group(cr);
  // The order is the stacking: glow at the bottom, shadow over it, the shape on top.
  for (const char* kind : {"glow", "shadow"}) {
    if (!step.contains(kind)) continue;
    json spec = resolveShadow(step[kind]);
    // A blur of 3 units is 6 pixels.
    Surface mask = blurredAlpha(layer.get(), spec.value("blur", 3.0) * 2);
    Rgba c = color(spec.at("color"));
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_mask_surface(cr, mask.get(), spec.value("dx", 0.0) * 2, spec.value("dy", 0.0) * 2);
  }
  if (step.contains("silhouette")) {
    Rgba c = color(step["silhouette"]);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    // The layer serves as a mask here: its alpha decides where the flat colour goes, and its own
    // colours are dropped.
    cairo_mask_surface(cr, layer.get(), 0, 0);
  } else {
    cairo_set_source_surface(cr, layer.get(), 0, 0);
    cairo_paint(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void RecipePainter::drawShape(cairo_t* cr, const json& step, const Frame& frame) {
  const std::string op = step.at("op").get<std::string>();
  Box b = frame.place(step);
  if (op == "rect") {
    roundedRect(cr, b, step.value("radius", json()));
    fillAndStroke(cr, step, b);
  } else if (op == "ellipse") {
    ellipse(cr, b);
    fillAndStroke(cr, step, b);
  } else if (op == "star") {
    star(cr, b, step.value("points", 5), step.value("inner", 0.5), step.value("turn", 0.0));
    fillAndStroke(cr, step, b);
  } else if (op == "path") {
    json view = step.value("view", json::array({100, 100}));
    cairo_save(cr);
    cairo_translate(cr, b.x, b.y);
    // The view is the coordinate range of the path data and is stretched to fill the box, each
    // axis on its own: a 100 by 100 view in a 50 by 20 box scales by 0.5 and 0.2. Restoring before
    // the paint keeps the line width out of that stretch.
    cairo_scale(cr, b.w / view[0].get<double>(), b.h / view[1].get<double>());
    appendSvgPath(cr, step.at("d").get<std::string>());
    cairo_restore(cr);
    if (step.value("rule", "") == "evenodd") cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillAndStroke(cr, step, b);
  } else if (op == "text" || op == "emoji") {
    drawText(cr, step, b);
  } else if (op == "dots") {
    double spacing = step.at("spacing").get<double>(), radius = step.at("radius").get<double>();
    bool stagger = step.value("stagger", true);
    cairo_save(cr);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_clip(cr);
    int row = 0;
    for (double y = b.y; y <= b.y + b.h + spacing; y += spacing, ++row) {
      double shift = (stagger && row % 2) ? spacing / 2 : 0;
      // Rows start one spacing to the left and run one past the right edge, so dots that straddle
      // a side are cut by the clip instead of missing. With a spacing of 10, odd rows in a box at
      // x 0 begin at -5.
      for (double x = b.x - spacing + shift; x <= b.x + b.w + spacing; x += spacing) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, radius, 0, 2 * kPi);
      }
    }
    // The dots form one path filled once, so a gradient runs across the whole pattern and does not
    // restart in each dot.
    setPaint(cr, step.at("fill"), b);
    cairo_fill(cr);
    cairo_restore(cr);
  } else if (op == "spokes") {
    int count = step.at("count").get<int>();
    double inner = step.at("inner").get<double>(), outer = step.at("outer").get<double>();
    Rgba c = color(step.at("color"));
    cairo_save(cr);
    cairo_translate(cr, b.x + b.w / 2, b.y + b.h / 2);
    cairo_set_line_width(cr, step.at("line").get<double>());
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
      // The first spoke points up and the others follow clockwise.
      double a = -kPi / 2 + i * 2 * kPi / count;
      // The head of the spinner is solid; the tail fades away behind it.
      double fade = 0.15 + 0.85 * (count - i) / count;
      // With 12 spokes the first has the full alpha and the last 0.15 + 0.85 / 12, about 0.22.
      // Each needs its own stroke because the alpha differs.
      cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * fade);
      cairo_move_to(cr, std::cos(a) * inner, std::sin(a) * inner);
      cairo_line_to(cr, std::cos(a) * outer, std::sin(a) * outer);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  } else if (op == "group") {
    drawGroup(cr, step, frame);
  } else if (op == "use") {
    drawUse(cr, step, frame);
  } else {
    throw std::runtime_error("unknown step '" + op + "'");
  }
}

void RecipePainter::drawGroup(cairo_t* cr, const json& step, const Frame& frame) {
  // The children measure from the group's box but keep the parameters of the surrounding frame.
  Frame inner{frame.place(step), frame.vars};
  cairo_save(cr);
  if (auto clip = step.find("clip"); clip != step.end()) {
    // A number rounds the clip's corners. Another value clips to the plain box, even false, since
    // the key's presence is what counts.
    roundedRect(cr, inner.box, clip->is_number() ? *clip : json(0));
    cairo_clip(cr);
  }
  drawSteps(cr, step.at("steps"), inner);
  cairo_restore(cr);
}

void RecipePainter::drawUse(cairo_t* cr, const json& step, const Frame& frame) {
  const std::string name = step.at("style").get<std::string>();
  auto style = book_["styles"].find(name);
  if (style == book_["styles"].end()) throw std::runtime_error("no style '" + name + "'");
  // The style sees just what "with" gives it, not the caller's parameters.
  Frame inner{frame.place(step), step.value("with", json::object())};
  const json& steps = style->is_array() ? *style : style->at("steps");
  cairo_save(cr);
  if (style->is_object() && style->contains("size")) {
    // A style with a design size is scaled from that size into the box.
    const json& size = (*style)["size"];
    double sw = size[0].get<double>(), sh = size[1].get<double>();
    cairo_translate(cr, inner.box.x, inner.box.y);
    // A design size of 100 by 50 in a 200 by 50 box scales x by 2 and y by 1, and line widths
    // inside the style scale along. From here on the frame is the design size, so percentages
    // refer to that.
    cairo_scale(cr, inner.box.w / sw, inner.box.h / sh);
    inner.box = {0, 0, sw, sh};
  }
  drawSteps(cr, steps, inner);
  cairo_restore(cr);
}

// Places text by its ink, the area the glyphs really cover, and draws it under a scale k from the
// face's reference size to the wanted one.
void RecipePainter::drawText(cairo_t* cr, const json& step, const Box& box) {
  bool emoji = step.at("op") == "emoji";
  std::string fontKey = emoji ? "emoji" : step.value("font", "body");
  auto fontPath = book_["fonts"].find(fontKey);
  if (fontPath == book_["fonts"].end()) throw std::runtime_error("no font '" + fontKey + "'");
  const FontFace& face = fonts_.face(fontPath->get<std::string>());
  GlyphRun run = face.shape(step.at("text").get<std::string>());
  // Text with no ink, such as blanks, draws nothing. Returning here also keeps the divisions by
  // the ink's width below from dividing by zero.
  if (run.glyphs.empty() || run.ink.width <= 0) return;

  std::string fit = step.value("fit", emoji ? "box" : "width");
  double k;
  if (fit == "box") {
    k = std::min(box.w / run.ink.width, box.h / run.ink.height);
  } else {
    k = step.at("size").get<double>() / face.referencePx();
    // "width" only ever shrinks text that is too wide, whereas "box" above grows or shrinks it to
    // fit. Another value keeps the given size even if it overflows.
    if (fit == "width" && run.ink.width * k > box.w) k = box.w / run.ink.width;
  }
  std::string align = step.value("align", "center");
  // Subtracting the ink's own offset centres what is seen. For a box at 10 of width 100, ink at 2
  // of width 40 and k of 2, x is 16: the ink then covers 20 to 100, with 10 free on both sides.
  double x = box.x + (box.w - run.ink.width * k) / 2 - run.ink.x * k;
  if (align == "left") x = box.x - run.ink.x * k;
  if (align == "right") x = box.x + box.w - (run.ink.x + run.ink.width) * k;
  double y = box.y + (box.h - run.ink.height * k) / 2 - run.ink.y * k;

  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, k, k);
  // Paints are set under the scaled transform, so gradients need the box in the run's units.
  Box inkBox{run.ink.x, run.ink.y, run.ink.width, run.ink.height};
  if (auto outline = step.find("outline"); outline != step.end()) {
    face.appendPath(cr, run);
    setPaint(cr, outline->at("color"), inkBox);
    // Dividing by k undoes the scale. The width is doubled because the stroke is centred on the
    // edge and the glyphs drawn next cover its inner half: a line of 2 at k 0.5 strokes 8 run
    // units, 4 on the frame, 2 of them outside.
    cairo_set_line_width(cr, outline->at("line").get<double>() * 2 / k);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  if (emoji) {
    // The "fill" of an emoji step is not read.
    face.draw(cr, run);
  } else {
    setPaint(cr, step.value("fill", json("#000000")), inkBox);
    face.draw(cr, run);
  }
  cairo_restore(cr);
}

void RecipePainter::fillAndStroke(cairo_t* cr, const json& step, const Box& box) const {
  bool hasFill = step.contains("fill"), hasStroke = step.contains("stroke");
  if (hasFill) {
    // The fill goes first so that the stroke's inner half stays visible on top of it. The path
    // must be preserved for that second use.
    setPaint(cr, step["fill"], box);
    if (hasStroke)
      cairo_fill_preserve(cr);
    else
      cairo_fill(cr);
  }
  if (hasStroke) {
    setPaint(cr, step["stroke"], box);
    cairo_set_line_width(cr, step.value("line", 1.0));
    cairo_set_line_cap(
        cr, step.value("cap", "round") == "butt" ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  // The current path is not covered by save and restore, so a step with neither fill nor stroke
  // would otherwise leave its shape for the next step to paint.
  cairo_new_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Accepts "#rrggbb", "#rrggbbaa" or a palette name, each with an optional "@alpha" behind it.
RecipePainter::Rgba RecipePainter::color(const json& value) const {
  std::string s = value.get<std::string>();
  double alpha = 1;
  if (auto at = s.find('@'); at != std::string::npos) {
    alpha = std::stod(s.substr(at + 1));
    s = s.substr(0, at);
  }
  if (s.empty() || s[0] != '#') {
    auto named = book_["palette"].find(s);
    if (named == book_["palette"].end()) throw std::runtime_error("no colour '" + s + "'");
    Rgba c = color(*named);
    c.a *= alpha;
    return c;
  }
  if (s.size() != 7 && s.size() != 9) throw std::runtime_error("bad colour '" + s + "'");
  // In "#FF8000" channel 1 reads "80", which is 128 / 255, about 0.5.
  auto channel = [&](int i) { return std::stoi(s.substr(1 + 2 * i, 2), nullptr, 16) / 255.0; };
  return {channel(0), channel(1), channel(2), (s.size() == 9 ? channel(3) : 1.0) * alpha};
}

// Makes a colour or gradient the context's source. Gradients are laid out over the given box in
// current user space, so the transform must already be the one the box is measured in.
void RecipePainter::setPaint(cairo_t* cr, const json& paint, const Box& box) const {
  if (paint.is_string()) {
    Rgba c = color(paint);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    return;
  }
  json stops = json::array();
  cairo_pattern_t* pattern = nullptr;
  if (paint.contains("top")) {
    // The leading numbers make each pair a JSON array. Pairs that began with strings would be read
    // as one object.
    stops = {{0, paint["top"]}, {1, paint.at("bottom")}};
    pattern = cairo_pattern_create_linear(0, box.y, 0, box.y + box.h);
  } else if (paint.contains("left")) {
    stops = {{0, paint["left"]}, {1, paint.at("right")}};
    pattern = cairo_pattern_create_linear(box.x, 0, box.x + box.w, 0);
  } else if (paint.contains("radial")) {
    stops = paint["radial"];
    json center = paint.value("center", json::array({0.5, 0.5}));
    double cx = box.x + center[0].get<double>() * box.w,
           cy = box.y + center[1].get<double>() * box.h;
    // The radius is a share of the longer side: 0.5 in a 200 by 100 box is 100, reaching the left
    // and right edges from the centre.
    double radius = paint.value("radius", 0.5) * std::max(box.w, box.h);
    pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  } else if (paint.contains("stops")) {
    stops = paint["stops"];
    double angle = paint.value("angle", 90.0) * kPi / 180;  // 90: downwards
    double cx = box.x + box.w / 2, cy = box.y + box.h / 2;
    // Half the box's extent along the gradient's direction, so the end stops fall at its outermost
    // corners: a 100 by 100 box at 45 degrees gives about 70.7, at 90 degrees 50.
    double half = (std::abs(std::cos(angle)) * box.w + std::abs(std::sin(angle)) * box.h) / 2;
    pattern = cairo_pattern_create_linear(cx - std::cos(angle) * half, cy - std::sin(angle) * half,
                                          cx + std::cos(angle) * half, cy + std::sin(angle) * half);
  } else {
    throw std::runtime_error("unknown paint " + paint.dump());
  }
  for (std::size_t i = 0; i < stops.size(); ++i) {
    // A stop is [offset, colour], or a bare colour spread evenly with its neighbours.
    const json& stop = stops[i];
    // Three bare colours land at 0, 0.5 and 1. A single one goes to 0, which avoids dividing by
    // zero.
    double offset = stop.is_string() ? (stops.size() > 1 ? double(i) / (stops.size() - 1) : 0)
                                     : stop.at(0).get<double>();
    Rgba c = color(stop.is_string() ? stop : stop.at(1));
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
  }
  // The context holds its own reference to the pattern, so ours is released right away.
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

// A name is looked up once, so an entry in the shadows section must be the full description and
// not another name.
json RecipePainter::resolveShadow(const json& spec) const {
  if (spec.is_string()) {
    auto named = book_["shadows"].find(spec.get<std::string>());
    if (named == book_["shadows"].end()) throw std::runtime_error("no shadow " + spec.dump());
    return *named;
  }
  return spec;
}

}  // namespace glyphtale::assetgen
