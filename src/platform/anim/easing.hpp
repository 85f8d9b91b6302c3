#pragma once

namespace glyphtale::platform {

// Maps the elapsed fraction of a transition (0..1) to the fraction of the change to show.
// Every curve gives 0 at 0 and 1 at 1; back and elastic overshoot in between.
using Easing = double (*)(double t);

// Penner's easing equations, normalised to a duration and a change of 1.
namespace easing {
double linear(double t);
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double outExpo(double t);
double outBack(double t);
double inElastic(double t);
double outElastic(double t);
}  // namespace easing

}  // namespace glyphtale::platform
