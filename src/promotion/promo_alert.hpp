#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "ads/remote_document.hpp"
#include "platform/native/alerts.hpp"
#include "platform/native/url_opener.hpp"
#include "promotion/promo_entries.hpp"
#include "promotion/rating_prompt.hpp"

namespace glyphtale {

struct PromoAlertContext {
  RemoteDocumentContext document{};
  platform::Alerts* alerts = nullptr;
  platform::UrlOpener* urls = nullptr;
  RatingPrompt* rating = nullptr;
  std::string appCode{};
  const Texts* lang = nullptr;
  // The action of an entry that names none: the maker's site.
  std::string makerWebAddress{};
};

// What the promo-alert document set up to be shown again on every n-th check.
struct AlertRepeat {
  nlohmann::json document{};
  std::string key{};
  int frequency = 1;
  int counter = 0;
};

// The promo alert: `showPromoAlert` checks the promo-alert document (show-once form) and puts up
// a two-button alert that opens a link or asks for a rating, at most `totaltimes` a run.
class PromoAlert {
 public:
  static constexpr const char* kRepeatFile = "pac.cfg";

  static RemoteDocumentSettings documentSettings();

  explicit PromoAlert(PromoAlertContext context);
  ~PromoAlert();
  PromoAlert(const PromoAlert&) = delete;
  PromoAlert& operator=(const PromoAlert&) = delete;

  void showPromoAlert() { document_.check(); }
  const std::optional<AlertRepeat>& repeatState() const { return repeat_; }
  RemoteDocument& document() { return document_; }

 private:
  void actOn(const nlohmann::json& document, const std::string& body);
  void repeatStep();
  // Takes the document as the one repeated and shows its alert; false when its promotion has
  // no frequency.
  bool startRepeating(const nlohmann::json& document, const std::string& key);
  void alertStep(const AlertEntry& entry);
  void show(const AlertEntry& entry);
  void keepForRepeats(const std::string& body);
  AlertEntry entryOf(const nlohmann::json& entry) const;

  PromoAlertContext context_;
  RemoteDocument document_;
  std::optional<AlertRepeat> repeat_{};
  int shownCount_ = 0;
  int limit_ = kMaxAlertTimes;
  std::optional<std::uint64_t> openAlert_{};
};

}  // namespace glyphtale
