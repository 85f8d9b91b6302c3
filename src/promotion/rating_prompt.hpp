#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/ui_context.hpp"
#include "foundation/usage_events.hpp"
#include "game/game_state.hpp"
#include "platform/display/group.hpp"
#include "platform/native/url_opener.hpp"

namespace glyphtale {

struct RatingContext {
  const UiContext* ui = nullptr;
  const UsageEvents* events = nullptr;
  platform::UrlOpener* urls = nullptr;
  // Whether the main menu is in front, which leaves the prompt its full height.
  const GameState* state = nullptr;
};

// The invitation to rate the app: `offerRating` counts its calls in "r.cfg" and asks on every
// n-th one; `rateTheApp` opens the store's rating page.
class RatingPrompt {
 public:
  static constexpr const char* kCounterFile = "r.cfg";
  static constexpr int kDefaultPeriod = 10;
  // The count once the player has rated or said never: the prompt does not come back.
  static constexpr int kNever = -1;

  explicit RatingPrompt(RatingContext context) : context_(context) {}
  ~RatingPrompt();
  RatingPrompt(const RatingPrompt&) = delete;
  RatingPrompt& operator=(const RatingPrompt&) = delete;

  // A period below 1 counts as none given.
  void offerRating(int every = kDefaultPeriod);
  // `source` says where the request came from; empty counts as "general".
  void rateTheApp(std::string_view source = {});

  // The count as the file holds it (0 when missing or not a number).
  int storedCount() const;
  // The prompt while it is open.
  std::shared_ptr<platform::Group> prompt() const { return prompt_.lock(); }

 private:
  void open(int count);
  void answer(const std::string& answer, int count);
  void writeCount(int count) const;

  RatingContext context_;
  std::weak_ptr<platform::Group> prompt_{};
};

}  // namespace glyphtale
