/*
 * Counts the calls of `offerRating` in a small file and, when the new count is a multiple of the
 * period, builds the rating prompt and lets it fall onto the screen. The count then travels from
 * `offerRating` through `open` into the buttons' functions and on to `answer`, which writes either
 * that count or the `kNever` mark. The prompt belongs to the display tree; the weak pointer
 * `prompt_` tells whether one is still open. `rateTheApp` works on its own too, without a prompt.
 */
#include "promotion/rating_prompt.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "foundation/effects.hpp"
#include "foundation/fit_to_box.hpp"
#include "foundation/pop_buttons.hpp"
#include "foundation/share_texts.hpp"
#include "foundation/text_case.hpp"
#include "foundation/text_layout.hpp"
#include "platform/anim/easing.hpp"
#include "platform/display/image.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Color;

namespace {

constexpr double kBackdropAlpha = 0.5;
constexpr double kBackdropFadeMs = 300.0;
// The two offsets are distances up from the panel's middle, so they are negated where they are
// used.
constexpr double kHeadlineAbove = 180.0;
constexpr double kMessageAbove = 70.0;
constexpr double kMessageMaxHeight = 190.0;
constexpr double kFallMs = 600.0;
constexpr double kBounce = 20.0;
constexpr double kBounceUpMs = 100.0;
constexpr double kBounceDownMs = 75.0;
constexpr double kSqueezeBeyondBanner = 100.0;

struct Answer {
  const char* key;
  const char* name;
  Color text;
  Color box;
  double scale;
  double below;  // from the panel's middle
};

// `name` does double duty: it ends the event name "rate_..." and decides in `answer` what is
// stored, so renaming one here means changing the comparisons there as well.
constexpr Answer kAnswers[] = {
    {"rateBtn", "rate", Color::gray(1.0), Color::bytes(255, 155, 0), 0.5, 70.0},
    {"rateNotNow", "no", Color::bytes(200, 200, 200), Color::bytes(55, 55, 55), 0.4, 136.0},
    {"rateNever", "never", Color::bytes(180, 180, 180), Color::bytes(55, 55, 55), 0.3, 190.0},
};

}  // namespace

// The buttons' functions hold a plain `this`, so an open prompt has to leave the screen together
// with its owner.
RatingPrompt::~RatingPrompt() {
  if (const auto open = prompt_.lock()) open->removeSelf();
}

int RatingPrompt::storedCount() const {
  const auto text = context_.ui->runtime->files().read(kCounterFile, BaseFolder::Documents);
  if (!text) return 0;
  int count = 0;
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, count);
  // The number has to fill the whole file: "12" gives 12, while "12x", an empty file or a number
  // too large for int gives 0. The sign is read too, so "-1" comes back as `kNever`.
  return error == std::errc{} && stop == end ? count : 0;
}

void RatingPrompt::writeCount(int count) const {
  context_.ui->runtime->files().write(kCounterFile, BaseFolder::Documents, std::to_string(count));
}

void RatingPrompt::offerRating(int every) {
  if (every < 1) every = kDefaultPeriod;
  const int stored = storedCount();
  // Tested before the other negative values, which restart the count at 1; the other way round, a
  // player who said never would be asked again.
  if (stored == kNever) return;
  // A count that could not grow any more starts again rather than overflow.
  const int count = stored < 0 || stored == std::numeric_limits<int>::max() ? 1 : stored + 1;
  // With a period of 10 and 9 in the file, the count is 10 and the prompt opens, while the file
  // keeps its 9 until an answer comes. If a prompt is still open, the count is just written and no
  // second one is stacked on it.
  if (count % every == 0 && prompt_.expired()) {
    // Written with the answer, so a prompt that gets none asks again next time.
    open(count);
  } else {
    writeCount(count);
  }
}

void RatingPrompt::open(int count) {
  const UiContext& ui = *context_.ui;
  platform::Runtime& runtime = *ui.runtime;
  const ScreenMetrics& m = *ui.metrics;
  const Options& options = *ui.options;

  auto prompt = runtime.root()->insert(platform::Group::create());
  // Only a weak pointer is kept, as the root group holds the prompt; `offerRating` reads its
  // expiry as "no prompt open".
  prompt_ = prompt;
  auto backdrop =
      prompt->insert(platform::Image::create("t_promo/fade.png", BaseFolder::Resource, m.sw, m.sh));
  backdrop->setPosition(m.cx, m.cy);
  // Returning true takes the touch, so that nothing behind the prompt reacts while it waits for an
  // answer.
  backdrop->setTouchHandler([](platform::TouchEvent&) { return true; });
  animateAlpha(ui, backdrop, {.time = kBackdropFadeMs, .target = kBackdropAlpha});

  auto panel = prompt->insert(platform::Group::create());
  panel->insert(
      platform::Image::create("t_infoscreen/infoplate.png", BaseFolder::Resource, m.sw, m.sh));

  auto headline = panel->insert(platform::Text::create(
      runtime.textMeasurer(), {.text = makeUppercase(ui.lang->get("rateHeadline")),
                               .font = options.appFont,
                               .size = 20.0,
                               .color = Color::gray(0.0)}));
  scaleToUniformBox(headline, std::floor(0.6 * m.sw));
  headline->setY(-kHeadlineAbove);

  // Looked up with `find` because the options are const; without a "rate" entry the text names a
  // bonus of 0.
  const auto rate = options.bonusActionsValues.find("rate");
  const std::string text = replacePlaceholder(
      ui.lang->get("rateText"), "XBONUSAMOUNTX",
      std::to_string(rate == options.bonusActionsValues.end() ? 0 : rate->second));
  auto message = panel->insert(platform::Group::create());
  // Called twice with the same text: first for a pale shadow 4 units lower, then for the dark
  // lines, which lie over it because they are inserted later.
  const auto wrapped = [&](Color color) {
    auto lines = message->insert(autoWrappedText(ui, {.text = text,
                                                      .font = options.appFont,
                                                      .size = 18.0,
                                                      .color = color,
                                                      .width = std::floor(0.68 * m.sw)}));
    // The wrapped lines are centred on the screen's middle; the panel's is 0.
    if (lines) lines->setX(0.0);
    return lines;
  };
  if (const auto shadow = wrapped(Color::gray(1.0, 0.4))) shadow->setY(4.0);
  if (const auto lines = wrapped(Color::gray(0.0, 0.7))) lines->setY(0.0);
  // Scaled as a group once both copies are in it, so that text and shadow shrink together and stay
  // aligned.
  scaleToBox(message, std::nullopt, kMessageMaxHeight);
  message->setY(-kMessageAbove);

  for (const Answer& choice : kAnswers) {
    const std::string name = choice.name;
    auto button =
        panel->insert(createButton(ui, {.txt = ui.lang->get(choice.key),
                                        .color = choice.text,
                                        .bgcolor = choice.box,
                                        .func = [this, name, count] { answer(name, count); },
                                        .xWholeScaler = choice.scale,
                                        .yWholeScaler = choice.scale}));
    button->setY(choice.below);
  }
  context_.events->trackEvent("rate_display", "promo");

  // Falls in tilted from above, rights itself and bounces once.
  panel->setPosition(m.cx, m.cy - 2.0 * m.sh);
  // The start lies two screen heights above the resting place, so even the tilted, screen-high
  // panel begins out of sight: with a height of 480 its middle goes from -720 to 240.
  panel->setRotation(runtime.randomInt(-39, 40));
  platform::Transitions& transitions = runtime.transitions();
  transitions.to(panel, {.time = kFallMs,
                         .easing = platform::easing::inQuad,
                         .y = m.cy,
                         .rotation = 0.0,
                         .onComplete = [&transitions, cy = m.cy](platform::DisplayObject& fallen) {
                           const auto self = fallen.shared_from_this();
                           transitions.to(self, {.time = kBounceUpMs,
                                                 .easing = platform::easing::outQuad,
                                                 .y = cy - kBounce});
                           // Delayed by the length of the upward move, so it starts as that one
                           // ends. The whole entrance takes 600 + 100 + 75 = 775 ms.
                           transitions.to(self, {.time = kBounceDownMs,
                                                 .delay = kBounceUpMs,
                                                 .easing = platform::easing::inQuad,
                                                 .y = cy});
                         }});

  // Over a puzzle the banner stays, so the prompt keeps clear of it.
  if (!context_.state->shouldNotShowAdsOnLoad) {
    // Squeezes the whole prompt, not the panel alone. With a screen height of 480 and a banner of
    // 50 the factor is (480 - 50 - 100) / 480 = 0.6875, which leaves the prompt 330 units of
    // height.
    prompt->setYScale((m.sh - options.adHeight - kSqueezeBeyondBanner) / m.sh);
  }
}

// Only "no" keeps the count going: declined at 10 with a period of 10, the prompt returns at 20.
// Both "rate" and "never" store `kNever`, which ends the asking for good.
void RatingPrompt::answer(const std::string& answer, int count) {
  if (const auto open = prompt_.lock()) open->removeSelf();
  prompt_.reset();
  context_.events->trackEvent("rate_" + answer, "promo");
  if (answer == "rate") rateTheApp("popup");
  writeCount(answer == "no" ? count : kNever);
}

void RatingPrompt::rateTheApp(std::string_view source) {
  const std::string from = source.empty() ? "general" : std::string(source);
  context_.events->trackEvent("rateOpened", "rate");
  // Each request sends two events, one common to all sources and one with the source in its name,
  // such as "rateOpened_popup" for the prompt's button.
  context_.events->trackEvent("rateOpened_" + from, "rate");
  // The desktop has no rating popup of its own, so the store's rating page opens instead.
  context_.urls->openUrl(context_.ui->options->rateLink);
}

}  // namespace glyphtale
