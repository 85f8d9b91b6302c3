/*
 * Reads path data one command at a time and replays it as cairo path calls. PathReader supplies
 * letters and numbers, while the loop tracks the current point, the subpath's start and the last
 * control point, which later relative or smooth commands depend on. Bad data throws, and what was
 * appended before it stays in the path.
 */
#include "assetgen/svg_path.hpp"

#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace glyphtale::assetgen {

namespace {

class PathReader {
 public:
  explicit PathReader(std::string_view d) : d_(d) {}

  void skipSeparators() {
    while (pos_ < d_.size() &&
           (std::isspace(static_cast<unsigned char>(d_[pos_])) || d_[pos_] == ','))
      ++pos_;
  }
  bool atEnd() {
    skipSeparators();
    return pos_ >= d_.size();
  }
  bool nextIsCommand() {
    skipSeparators();
    return pos_ < d_.size() && std::isalpha(static_cast<unsigned char>(d_[pos_]));
  }
  // Has no bounds check of its own: call it only after nextIsCommand has returned true, which also
  // skips the separators.
  char command() { return d_[pos_++]; }
  double number() {
    skipSeparators();
    // strtod needs a terminated string, which a string_view does not promise, hence the short
    // copy. It stops where a number can't go on, so "10-5" reads as 10 and then -5.
    std::string rest(d_.substr(pos_, 32));
    char* end = nullptr;
    double v = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str()) throw std::runtime_error("bad path data near '" + rest + "'");
    pos_ += static_cast<std::size_t>(end - rest.c_str());
    return v;
  }

 private:
  std::string_view d_;
  std::size_t pos_ = 0;
};

}  // namespace

void appendSvgPath(cairo_t* cr, std::string_view data) {
  PathReader in(data);
  char cmd = 0;
  double cx = 0, cy = 0;    // current point
  double sx = 0, sy = 0;    // start of the subpath
  double lcx = 0, lcy = 0;  // last control point, for S and T
  char last = 0;
  while (!in.atEnd()) {
    // Without a new letter the previous command repeats with the next numbers.
    if (in.nextIsCommand()) cmd = in.command();
    if (cmd == 0) throw std::runtime_error("path data must start with a command");
    bool rel = std::islower(static_cast<unsigned char>(cmd));
    // Taken once per command, so the points of a relative curve all count from where the curve
    // starts, even after cx changes.
    double ox = rel ? cx : 0, oy = rel ? cy : 0;
    char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
    switch (up) {
      case 'M': {
        cx = ox + in.number();
        cy = oy + in.number();
        cairo_move_to(cr, cx, cy);
        sx = cx, sy = cy;
        cmd = rel ? 'l' : 'L';  // further pairs are lines
        break;
      }
      case 'L':
        cx = ox + in.number();
        cy = oy + in.number();
        cairo_line_to(cr, cx, cy);
        break;
      case 'H':
        cx = ox + in.number();
        cairo_line_to(cr, cx, cy);
        break;
      case 'V':
        cy = oy + in.number();
        cairo_line_to(cr, cx, cy);
        break;
      case 'C': {
        // Numbers are read in separate initialisers because those run left to right. As arguments
        // of a single call their order would be unspecified.
        double x1 = ox + in.number(), y1 = oy + in.number();
        double x2 = ox + in.number(), y2 = oy + in.number();
        cx = ox + in.number(), cy = oy + in.number();
        cairo_curve_to(cr, x1, y1, x2, y2, cx, cy);
        lcx = x2, lcy = y2;
        break;
      }
      case 'S': {
        bool smooth = last == 'C' || last == 'S';
        // Mirrors the previous control point through the current point: at 10 with the last
        // control at 7, the new one is 13. After a command other than C or S it is the current
        // point itself.
        double x1 = smooth ? 2 * cx - lcx : cx, y1 = smooth ? 2 * cy - lcy : cy;
        double x2 = ox + in.number(), y2 = oy + in.number();
        cx = ox + in.number(), cy = oy + in.number();
        cairo_curve_to(cr, x1, y1, x2, y2, cx, cy);
        lcx = x2, lcy = y2;
        break;
      }
      case 'Q':
      case 'T': {
        double qx, qy;
        if (up == 'Q') {
          qx = ox + in.number(), qy = oy + in.number();
        } else {
          bool smooth = last == 'Q' || last == 'T';
          qx = smooth ? 2 * cx - lcx : cx, qy = smooth ? 2 * cy - lcy : cy;
        }
        double ex = ox + in.number(), ey = oy + in.number();
        // A quadratic curve as the cubic with the same shape.
        cairo_curve_to(cr, cx + 2.0 / 3 * (qx - cx), cy + 2.0 / 3 * (qy - cy),
                       ex + 2.0 / 3 * (qx - ex), ey + 2.0 / 3 * (qy - ey), ex, ey);
        lcx = qx, lcy = qy;
        cx = ex, cy = ey;
        break;
      }
      case 'Z':
        cairo_close_path(cr);
        // A relative command after Z counts from the start of the closed subpath.
        cx = sx, cy = sy;
        cmd = 0;  // numbers right after Z have no command to repeat
        break;
      default:
        throw std::runtime_error(std::string("unsupported path command ") + cmd);
    }
    // Kept in upper case, so the smooth commands also recognise relative curves before them.
    last = up;
  }
}

}  // namespace glyphtale::assetgen
