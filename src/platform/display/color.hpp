#pragma once

namespace glyphtale::platform {

// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
  double r = 1.0;
  double g = 1.0;
  double b = 1.0;
  double a = 1.0;

  // From the 0-255 channel values the game's settings are written in.
  static constexpr Color bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
  }
  static constexpr Color gray(double v, double a = 1.0) { return {v, v, v, a}; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace glyphtale::platform
