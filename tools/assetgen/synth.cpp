/*
 * Renders a JSON sound recipe to mono float samples. synthesize gathers single voices and those
 * expandSequence makes from note strings, and renderVoice adds them one after another into a
 * shared buffer that grows as needed. After that come the loop fold, the echo and the scaling to a
 * peak, in that order, so the echo hears the finished mix and the peak holds for the final result.
 */
#include "assetgen/synth.hpp"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <stdexcept>

namespace glyphtale::assetgen {

using nlohmann::json;

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

double frequencyOf(const json& v) {
  return v.is_number() ? v.get<double>() : noteFrequency(v.get<std::string>());
}

double waveSample(const std::string& wave, double phase) {
  double p = phase / kTwoPi;
  // Leaves the position within the cycle, from 0 up to 1. The triangle starts at its peak: 1 at p
  // 0 and -1 at p 0.5.
  p -= std::floor(p);
  if (wave == "sine") return std::sin(phase);
  if (wave == "triangle") return 4 * std::abs(p - 0.5) - 1;
  if (wave == "square") return p < 0.5 ? 1 : -1;
  if (wave == "saw") return 2 * p - 1;
  throw std::runtime_error("unknown wave '" + wave + "'");
}

// Adds one voice into the mix.
void renderVoice(const json& v, int sampleRate, unsigned seed, std::vector<float>& mix) {
  const std::string wave = v.value("wave", "sine");
  double start = v.value("t", 0.0), dur = v.at("d").get<double>();
  double f0 = wave == "noise" ? 0 : frequencyOf(v.at("f"));
  double f1 = v.contains("f2") ? frequencyOf(v["f2"]) : f0;
  double attack = v.value("a", 0.005), decay = v.value("decay", 0.0);
  // A release longer than the note is cut to its length, so the fade never begins before the note.
  double release = std::min(v.value("r", 0.02), dur);
  double gain = v.value("gain", 1.0);
  double vibRate = v.value("vib_rate", 0.0), vibDepth = v.value("vib_depth", 0.0);  // semitones
  double lowpass = v.value("lowpass", 0.0), highpass = v.value("highpass", 0.0);
  json partials = v.value("partials", json::array({json::array({1.0, 1.0})}));
  double damp = v.value("damp", 0.0);

  // Each voice has its own seed, so noise voices differ yet repeat from run to run. The + 1
  // matters: this generator turns a seed of 0 into 1, and the first two voices would otherwise
  // sound the same.
  std::minstd_rand noise(seed + 1);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  int first = static_cast<int>(start * sampleRate);
  int count = static_cast<int>(dur * sampleRate);
  if (first + count > static_cast<int>(mix.size())) mix.resize(first + count, 0.0f);

  double phase = 0, lp = 0, hpLow = 0;
  // One-pole filter factors. Without a lowpass the factor is 1 and the sample passes unchanged; a
  // highpass subtracts a lowpassed copy of the signal.
  double lpK = lowpass > 0 ? 1 - std::exp(-kTwoPi * lowpass / sampleRate) : 1;
  double hpK = highpass > 0 ? 1 - std::exp(-kTwoPi * highpass / sampleRate) : 0;
  for (int i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / sampleRate;
    // The glide is even in pitch, not in hertz: from 400 to 800 the middle of the note is at about
    // 566.
    double f = f0 * std::pow(f1 / std::max(f0, 1e-9), t / dur);
    if (vibRate > 0) f *= std::pow(2.0, vibDepth / 12 * std::sin(kTwoPi * vibRate * t));
    // Phase is summed sample by sample, so a changing frequency bends the wave without jumps.
    phase += kTwoPi * f / sampleRate;

    double x = 0;
    if (wave == "noise") {
      x = uniform(noise);
    } else {
      for (const json& p : partials) {
        double ratio = p[0].get<double>(), amp = p[1].get<double>();
        // Higher partials die sooner, as in struck metal.
        double pd = decay > 0 && damp > 0 ? std::exp(-t / (decay / std::pow(ratio, damp))) : 1;
        x += amp * pd * waveSample(wave, phase * ratio);
      }
    }
    lp += lpK * (x - lp);
    x = lp;
    if (hpK > 0) {
      hpLow += hpK * (x - hpLow);
      x -= hpLow;
    }

    double env = t < attack ? t / attack : 1;
    // With damp set, the partials have already decayed one by one above, so the shared decay is
    // left out.
    if (decay > 0 && damp == 0 && t > attack) env *= std::exp(-(t - attack) / decay);
    // For a note of 1 second with a release of 0.2, the level at 0.9 is halved.
    if (t > dur - release) env *= std::max(0.0, (dur - t) / release);
    mix[first + i] += static_cast<float>(x * env * gain);
  }
}

// "C5 E5:2 - G5+B5" with a step length: one voice per note, "-" rests, ":n" holds n steps and
// "+" stacks notes into a chord.
std::vector<json> expandSequence(const json& seq) {
  std::vector<json> voices;
  double step = seq.at("step").get<double>(), t = seq.value("t", 0.0);
  double legato = seq.value("legato", 1.0);
  json tmpl = seq.at("voice");
  std::istringstream in(seq.at("notes").get<std::string>());
  std::string token;
  while (in >> token) {
    int steps = 1;
    // The length is cut off before the token is examined, so "-:2" rests for two steps and
    // "G5+B5:2" holds the whole chord.
    if (auto colon = token.find(':'); colon != std::string::npos) {
      steps = std::stoi(token.substr(colon + 1));
      token = token.substr(0, colon);
    }
    if (token != "-") {
      std::istringstream chord(token);
      std::string note;
      while (std::getline(chord, note, '+')) {
        json v = tmpl;
        v["f"] = note;
        v["t"] = t;
        // Legato changes how long a note sounds but not when the next begins: at step 0.25 and
        // legato 0.5, "E5:2" sounds for 0.25 while time moves on by 0.5.
        v["d"] = steps * step * legato;
        voices.push_back(v);
      }
    }
    t += steps * step;
  }
  return voices;
}

}  // namespace

double noteFrequency(const std::string& name) {
  static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
    throw std::runtime_error("bad note '" + name + "'");
  // May leave the range 0 to 11, which the sum below absorbs: "Cb4" has -1 and becomes 59, the
  // same as "B3".
  int semi = kSemitone[name[0] - 'A'];
  std::size_t pos = 1;
  if (name[pos] == '#')
    ++semi, ++pos;
  else if (name[pos] == 'b')
    --semi, ++pos;
  int octave = 0;
  try {
    std::size_t used = 0;
    octave = std::stoi(name.substr(pos), &used);
    // Refuses trailing characters, which stoi alone would ignore.
    if (used != name.size() - pos) throw std::invalid_argument(name);
  } catch (const std::exception&) {
    throw std::runtime_error("bad note '" + name + "'");
  }
  // "A4" is 5 * 12 + 9 = 69 and gives 440 Hz; "C4" is 60, about 261.6 Hz.
  int midi = (octave + 1) * 12 + semi;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<float> synthesize(const json& recipe, int sampleRate) {
  std::vector<json> voices;
  for (const json& v : recipe.value("voices", json::array())) voices.push_back(v);
  for (const json& seq : recipe.value("seqs", json::array()))
    for (json& v : expandSequence(seq)) voices.push_back(std::move(v));
  if (voices.empty()) throw std::runtime_error("a sound needs voices");

  std::vector<float> mix;
  if (recipe.contains("length"))
    mix.assign(static_cast<std::size_t>(recipe["length"].get<double>() * sampleRate), 0.0f);
  unsigned seed = 0;
  for (const json& v : voices) renderVoice(v, sampleRate, seed++, mix);
  if (recipe.contains("length")) {
    // A loop: what rings past its end sounds again at its start.
    std::size_t length = static_cast<std::size_t>(recipe["length"].get<double>() * sampleRate);
    // With a length of 1000, sample 1200 is added to 200 and sample 2300 to 300.
    for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
  }

  if (recipe.contains("echo")) {
    const json& e = recipe["echo"];
    auto delay = static_cast<std::size_t>(e.at("delay").get<double>() * sampleRate);
    float feedback = e.value("feedback", 0.3f);
    // Room for four repeats. At a feedback of 0.3 the fourth is down to about 0.008 of the sound.
    if (!recipe.contains("length")) mix.resize(mix.size() + delay * 4, 0.0f);
    // Loops wrap their echo around so the seam stays smooth.
    bool wrap = recipe.contains("length");
    for (std::size_t i = delay; i < mix.size() + (wrap ? delay : 0); ++i) {
      std::size_t at = i % mix.size();
      // Going upwards, this reads samples that already hold earlier echoes, which is how one pass
      // yields repeats of repeats.
      mix[at] += mix[(i - delay) % mix.size()] * feedback;
    }
  }

  float peak = 0;
  for (float s : mix) peak = std::max(peak, std::abs(s));
  float target = recipe.value("peak", 0.8f);
  // Gains therefore set only the balance between voices, not the final loudness. A silent mix is
  // left alone, as there is no peak to divide by.
  if (peak > 0)
    for (float& s : mix) s *= target / peak;
  return mix;
}

}  // namespace glyphtale::assetgen
