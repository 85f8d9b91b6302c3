#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ads/remote_document.hpp"
#include "ads/revmob_link.hpp"
#include "foundation/ui_context.hpp"
#include "foundation/usage_events.hpp"
#include "game/game_state.hpp"
#include "platform/display/group.hpp"
#include "platform/native/url_opener.hpp"
#include "promotion/promo_entries.hpp"

namespace glyphtale {

struct PromoContext {
  RemoteDocumentContext document{};
  const UiContext* ui = nullptr;
  platform::UrlOpener* urls = nullptr;
  const GameState* state = nullptr;
  // Adds reveal hints (the save store loads after this module).
  std::function<void(int amount)> payReveals{};
  // The second ad SDK's glue, which loads after this module; none: a promotion of its full
  // screen shows nothing.
  std::function<RevMobLink*()> revMob{};
};

// What the promo document set up to be shown again: every n-th check, one promotion or the next
// of a campaign.
struct PromoRepeat {
  nlohmann::json array{};
  std::optional<std::string> campaign{};
  std::string current{};
  int frequency = 1;
  int currentRound = 0;
  int currentCampaignRound = 1;
  std::vector<std::string> theCampaign{};
};

// The promo picture: `displayPromo` checks the promo document (show-once form) and shows what it
// names as a strip, a full-screen picture or a popup; a tap opens the promotion's link and may
// pay reveal hints.
class PromoImage {
 public:
  static constexpr const char* kCampaignFile = "pc.cfg";
  static constexpr double kRewardDelayMs = 2000.0;
  // How long after its session starts a promotion asks the second ad SDK for its full screen.
  static constexpr double kRevMobAskDelayMs = 800.0;
  static constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;

  static RemoteDocumentSettings documentSettings();

  explicit PromoImage(PromoContext context);
  ~PromoImage();
  PromoImage(const PromoImage&) = delete;
  PromoImage& operator=(const PromoImage&) = delete;

  void displayPromo() { document_.check(); }
  // True while a promo picture is on screen.
  bool promoImageIsShown() const { return shown_; }
  const std::optional<PromoRepeat>& repeatState() const { return repeat_; }
  RemoteDocument& document() { return document_; }
  // The view shown last, while it is on screen.
  std::shared_ptr<platform::Group> view() const;

 private:
  void actOn(const nlohmann::json& document, const std::string& body);
  void repeatStep();
  void repeatFromCache();
  void campaignStep();
  // Shows the promotion with the picture already kept when it is that promotion's, else fetches
  // it first.
  void showRepeated(const nlohmann::json& document, const std::string& key);
  void download(const PromoEntry& entry, std::function<void()> shown);
  void show(const PromoEntry& entry);
  void tapped(const PromoEntry& entry, const std::shared_ptr<platform::Group>& view);
  void remove(const std::shared_ptr<platform::Group>& view);
  void keepForRepeats(const std::string& body);
  bool campaignList(PromoRepeat& repeat);
  PromoEntry entryOf(const nlohmann::json& entry) const;
  void alertEvent(std::string_view event) const;

  PromoContext context_;
  RemoteDocument document_;
  std::optional<PromoRepeat> repeat_{};
  // Replaced repeat state: a campaign download finishing later no longer moves its position.
  int generation_ = 0;
  bool shown_ = false;
  // The picture address that "p.png" holds, when it holds a good one.
  std::optional<std::string> pictureOf_{};
  std::optional<platform::RequestId> downloading_{};
  std::vector<std::weak_ptr<platform::Group>> views_{};
  std::vector<platform::TimerHandle> payouts_{};
  platform::TimerHandle revMobAsk_{};
};

}  // namespace glyphtale
