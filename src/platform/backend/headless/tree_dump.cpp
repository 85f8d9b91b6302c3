/*
 * Describes display objects for scripts and tests, either as a nested JSON tree or as one short
 * phrase. dumpTree first collects what the ancestors of the given object contribute, then
 * dumpObject walks down, passing the combined transform, alpha and visibility to each child.
 * Hidden objects are listed too, marked as not visible.
 */
#include "platform/backend/headless/tree_dump.hpp"

#include <cmath>

#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"

namespace glyphtale::platform {

namespace {

// Three decimals: enough to place anything, and stable across runs.
double rounded(double v) {
  const double r = std::round(v * 1000.0) / 1000.0;
  // -0.0004 rounds to -0.0, which equals 0.0 and so comes out as plain 0.
  return r == 0.0 ? 0.0 : r;  // no "-0"
}

nlohmann::ordered_json dumpObject(const DisplayObject& o, const Affine& parent, double parentAlpha,
                                  bool parentVisible) {
  // The parent's transform is on the left, so the object's own one applies first and the box lands
  // in content coordinates.
  const Affine m = parent * o.localTransform();
  // Alphas multiply on the way down: 0.5 inside a group of 0.5 is written as 0.25.
  const double alpha = parentAlpha * o.alpha();
  const bool visible = parentVisible && o.isVisible();
  Bounds box;
  o.addBoundsTo(m, box);
  nlohmann::ordered_json j;
  j["type"] = displayTypeName(o.kind());
  if (!o.name().empty()) j["name"] = o.name();
  if (!o.id().empty()) j["id"] = o.id();
  if (o.kind() == DisplayKind::Text) j["text"] = static_cast<const Text&>(o).text();
  if (o.kind() == DisplayKind::Image) j["image"] = static_cast<const Image&>(o).file();
  j["x"] = rounded(box.xMin);
  j["y"] = rounded(box.yMin);
  j["width"] = rounded(box.width());
  j["height"] = rounded(box.height());
  j["alpha"] = rounded(alpha);
  j["visible"] = visible;
  j["hitTestable"] = o.isHitTestable();
  if (o.kind() == DisplayKind::Group) {
    auto children = nlohmann::ordered_json::array();
    for (const auto& child : static_cast<const Group&>(o).children()) {
      children.push_back(dumpObject(*child, m, alpha, visible));
    }
    j["children"] = std::move(children);
  }
  return j;
}

}  // namespace

const char* displayTypeName(DisplayKind kind) {
  switch (kind) {
    case DisplayKind::Group:
      return "group";
    case DisplayKind::Rect:
      return "rect";
    case DisplayKind::RoundedRect:
      return "roundedRect";
    case DisplayKind::Circle:
      return "circle";
    case DisplayKind::Image:
      return "image";
    case DisplayKind::Text:
      return "text";
  }
  // Reached only by a kind without a case above.
  return "group";
}

// The root given may sit deep inside a tree, so the ancestors' alpha and visibility are gathered
// first and the values match those of a dump from the top.
nlohmann::ordered_json dumpTree(const DisplayObject& root) {
  Affine toContent;
  bool shown = true;
  double alpha = 1.0;
  for (auto p = root.parent(); p; p = p->parent()) {
    shown = shown && p->isVisible();
    alpha *= p->alpha();
  }
  // Alpha and visibility need the loop above, but the transform is asked of the direct parent
  // alone.
  if (auto p = root.parent()) toContent = p->contentTransform();
  return dumpObject(root, toContent, alpha, shown);
}

std::string describeObject(const DisplayObject& o) {
  std::string said = displayTypeName(o.kind());
  if (!o.name().empty()) said += " \"" + o.name() + "\"";
  if (o.kind() == DisplayKind::Text) said += " \"" + static_cast<const Text&>(o).text() + "\"";
  if (o.kind() == DisplayKind::Image) said += " " + static_cast<const Image&>(o).file();
  const Bounds b = o.contentBounds();
  // Rounds halves away from zero, so 10.5 is shown as 11.
  const auto whole = [](double v) { return std::to_string(std::lround(v)); };
  return said + " at " + whole(b.xMin) + "," + whole(b.yMin) + " " + whole(b.width()) + "x" +
         whole(b.height());
}

}  // namespace glyphtale::platform
