/*
 * Picks a promotion from the document, fetches its picture, shows it and handles taps, rewards and
 * repeats. RemoteDocument enters through actOn with a document or through repeatStep for a repeat;
 * from there download writes the one shared picture file and calls show, though showRepeated skips
 * the download when that file already holds the right picture. The repeat state and its counters
 * live in repeat_, which repeatFromCache rebuilds from the document text that keepForRepeats
 * wrote. While shown_ is set repeats are held back, and remove clears it.
 */
#include "promotion/promo_image.hpp"

#include <utility>

#include "ads/remote_lookup.hpp"
#include "foundation/sound.hpp"
#include "platform/json/json_fields.hpp"
#include "promotion/promo_view.hpp"

namespace glyphtale {

using nlohmann::json;
using platform::BaseFolder;

namespace {

// A downloaded file is shown only when it is a picture: a PNG, JPEG or GIF signature, and the
// platform's probe can load it.
bool isPicture(platform::Runtime& runtime, const std::string& name) {
  const auto bytes = runtime.files().read(name, BaseFolder::Documents);
  if (!bytes) return false;
  const std::string_view head(*bytes);
  const bool signed_ = head.starts_with("\x89PNG\r\n\x1a\n") || head.starts_with("\xFF\xD8\xFF") ||
                       head.starts_with("GIF8");
  // The probe runs only on a file whose first bytes match, so another format is refused even if
  // the platform could load it.
  return signed_ && runtime.imageProbe().probe(name, BaseFolder::Documents).has_value();
}

}  // namespace

RemoteDocumentSettings PromoImage::documentSettings() {
  return {.iosFile = "pios.txt",
          .androidFile = "p_android.txt",
          .throttleKey = "laststartpromo",
          .intervalSeconds = 5.0,
          .debugCategory = "promodebug",
          .tooSoonEvent = "stoppedBecauseLastStartWasToSoon",
          .form = DocumentForm::ShowOnce,
          .stampFile = "p.cfg"};
}

// document_ is built from context_, not from the parameter, which has been moved from by then.
// This relies on context_ being declared before document_ in the class.
PromoImage::PromoImage(PromoContext context)
    : context_(std::move(context)),
      document_(context_.document, documentSettings(),
                {.actOn = [this](const json& document,
                                 const std::string& body) { actOn(document, body); },
                 .repeat = [this] { repeatStep(); }}) {}

PromoImage::~PromoImage() {
  // The download callback, the payout timers and the touch handlers of the views all capture this,
  // so they must be stopped or taken off the screen before the object goes.
  if (downloading_) context_.document.runtime->web().cancel(*downloading_);
  for (const auto& payout : payouts_) payout.cancel();
  revMobAsk_.cancel();
  for (const auto& weak : views_) {
    if (const auto view = weak.lock()) view->removeSelf();
  }
}

std::shared_ptr<platform::Group> PromoImage::view() const {
  // Searches from the newest view back. A weak pointer can still lock after its view has left the
  // screen, so the parent is checked as well.
  for (auto it = views_.rbegin(); it != views_.rend(); ++it) {
    if (auto view = it->lock(); view && view->parent()) return view;
  }
  return nullptr;
}

void PromoImage::alertEvent(std::string_view event) const {
  // These steps report in the promo alert's category.
  context_.document.events->trackEvent(event, "promoalertdebug");
}

// The language and screen size are read at each call, so a repeat of a stored document follows a
// language change made since it arrived.
PromoEntry PromoImage::entryOf(const json& entry) const {
  const ScreenMetrics& m = *context_.ui->metrics;
  return readPromoEntry(entry, context_.ui->lang->language(), context_.document.isAndroid,
                        {.width = m.sw, .height = m.sh});
}

void PromoImage::keepForRepeats(const std::string& body) {
  // The raw text is written, and repeatFromCache parses it again. A failed write is only reported;
  // repeats from memory go on working.
  if (!context_.document.runtime->files().write(kCampaignFile, BaseFolder::Documents, body)) {
    context_.document.events->trackEvent("errorhandlingfile", "moreappsdebug");
  }
}

// repeat.campaign must be set. On failure theCampaign stays as it was, which for a fresh
// PromoRepeat means empty, and campaignStep then finds no entry.
bool PromoImage::campaignList(PromoRepeat& repeat) {
  const json* campaigns = platform::getObject(repeat.array, "campaigns");
  const json* list =
      campaigns != nullptr ? platform::getArray(*campaigns, *repeat.campaign) : nullptr;
  if (list == nullptr) return false;
  repeat.theCampaign = stringItems(*list);
  return true;
}

void PromoImage::actOn(const json& document, const std::string& body) {
  const std::string& code = context_.ui->options->tovraneID;
  const std::string language = context_.ui->lang->language();
  // A campaign takes precedence: when one is named, the promopairs key is not looked at here.
  if (auto campaign = campaignName(document, code, language)) {
    // Read before the next statement moves the name out of campaign. The round starts at the
    // frequency so that the repeatStep below shows at once: with 5, round 5 shows, 6 to 9 pass and
    // 10 shows again.
    const int frequency = campaignFrequency(document, *campaign);
    repeat_ = PromoRepeat{.array = document,
                          .campaign = std::move(campaign),
                          .frequency = frequency,
                          .currentRound = frequency};
    ++generation_;
    keepForRepeats(body);
    alertEvent("campaignsaved");
    if (!campaignList(*repeat_)) {
      alertEvent("noarrayforcampaign");
      return;
    }
    repeatStep();
    return;
  }
  const auto key = promotionKey(document, code, language);
  if (!key) {
    document_.debugEvent("cancel_currentisHide");
    return;
  }
  const json* found = promotionEntry(document, *key);
  if (found == nullptr) {
    document_.debugEvent("cancel_noimagespecified");
    return;
  }
  const PromoEntry entry = entryOf(*found);
  // Handled before the frequency, so such an entry sets up no repeat and downloads no picture.
  if (entry.isRevMob) {
    document_.debugEvent("revmobcalled");
    RevMobLink* revMob = context_.revMob ? context_.revMob() : nullptr;
    if (revMob == nullptr) return;
    revMob->starter(entry.revMobIdiOS, entry.revMobIdAndroid);
    // Drops an ask still waiting from an earlier document, so that one full screen is requested
    // and not two. The timer holds the glue's plain pointer, which has to stay valid until it
    // fires or is cancelled.
    revMobAsk_.cancel();
    revMobAsk_ = context_.document.runtime->timers().after(kRevMobAskDelayMs,
                                                           [revMob] { revMob->showFullScreen(); });
    return;
  }
  if (entry.frequency) {
    repeat_ = PromoRepeat{.array = document,
                          .current = *key,
                          .frequency = *entry.frequency,
                          .currentRound = *entry.frequency};
    ++generation_;
    keepForRepeats(body);
    alertEvent("frequencyexists");
  }
  // Tested after the repeat state is stored. showRepeated makes the same test again on the entry
  // it looks up, which may be a different one if the language has changed.
  if (entry.paid) return;
  download(entry, nullptr);
}

void PromoImage::repeatStep() {
  // Returns before the round is counted, so checks made while a picture is up do not use up
  // rounds.
  if (shown_) return;
  if (!repeat_) {
    repeatFromCache();
    return;
  }
  if (repeat_->currentRound % repeat_->frequency == 0) {
    if (repeat_->campaign) {
      campaignStep();
    } else if (const auto key = promotionKey(repeat_->array, context_.ui->options->tovraneID,
                                             context_.ui->lang->language())) {
      showRepeated(repeat_->array, *key);
    }
  }
  ++repeat_->currentRound;
}

void PromoImage::repeatFromCache() {
  const auto text = context_.document.runtime->files().read(kCampaignFile, BaseFolder::Documents);
  // Each early return up to the assignment leaves repeat_ unset, so the next repeat check reads
  // the file again.
  if (!text) return;
  const auto document = context_.document.jsonFiles->getJson(*text, true);
  if (!document) return;
  const std::string& code = context_.ui->options->tovraneID;
  const std::string language = context_.ui->lang->language();
  const auto key = promotionKey(*document, code, language);
  const json* found = key ? promotionEntry(*document, *key) : nullptr;
  if (found == nullptr) return;
  const auto frequency = entryOf(*found).frequency;
  if (!frequency) return;
  // The first showing happens right here in round 1, whatever the frequency. With a frequency of 3
  // the round then becomes 2, which passes, and round 3 shows again.
  repeat_ =
      PromoRepeat{.array = *document, .current = *key, .frequency = *frequency, .currentRound = 1};
  ++generation_;
  if (auto campaign = campaignName(*document, code, language)) {
    repeat_->campaign = std::move(campaign);
    repeat_->frequency = campaignFrequency(*document, *repeat_->campaign);
    if (campaignList(*repeat_)) campaignStep();
  } else {
    showRepeated(*document, *key);
  }
  ++repeat_->currentRound;
}

// Needs repeat_ to be set. currentCampaignRound counts from 1, hence the position - 1 below, and a
// position beyond the list counts as no entry.
void PromoImage::campaignStep() {
  PromoRepeat& repeat = *repeat_;
  if (repeat.currentCampaignRound < 1) repeat.currentCampaignRound = 1;
  const auto position = static_cast<std::size_t>(repeat.currentCampaignRound);
  const json* found = position <= repeat.theCampaign.size()
                          ? promotionEntry(repeat.array, repeat.theCampaign[position - 1])
                          : nullptr;
  if (found == nullptr) {
    document_.debugEvent("cancel_noimagespecified");
    return;
  }
  // Runs only after a good picture has arrived, so a failed download leaves the position alone and
  // the same entry is tried next time. The generation test drops a callback that belongs to a
  // replaced repeat state.
  download(entryOf(*found), [this, generation = generation_] {
    if (!repeat_ || generation != generation_ || repeat_->theCampaign.empty()) return;
    const int size = static_cast<int>(repeat_->theCampaign.size());
    // Steps on and wraps to the start: with three entries 1 becomes 2, 2 becomes 3, and 3 % 3 + 1
    // gives 1. The test for an empty list above keeps the divisor from being 0.
    repeat_->currentCampaignRound = repeat_->currentCampaignRound % size + 1;
  });
}

void PromoImage::showRepeated(const json& document, const std::string& key) {
  const json* found = promotionEntry(document, key);
  if (found == nullptr) return;
  const PromoEntry entry = entryOf(*found);
  if (entry.paid) return;
  // entry.image is tested first because two unset optionals compare equal.
  if (entry.image && pictureOf_ == entry.image) {
    show(entry);
  } else {
    download(entry, nullptr);
  }
}

void PromoImage::download(const PromoEntry& entry, std::function<void()> shown) {
  // Without a picture address there is nothing to show.
  if (!entry.image) return;
  platform::Runtime& runtime = *context_.document.runtime;
  // One picture file: a newer download replaces one still running.
  if (downloading_) runtime.web().cancel(*downloading_);
  // Cleared before the file is overwritten, so showRepeated cannot take the old address for the
  // new content. It is set again only once the new file has passed isPicture.
  pictureOf_.reset();
  // The callback needs its own request id, which is known only after runtime.download returns, so
  // both share this slot. Comparing ids keeps an older answer from clearing downloading_ for a
  // newer request.
  const auto id = std::make_shared<platform::RequestId>(0);
  *id = runtime.download(
      *entry.image, "GET",
      [this, id, entry, shown = std::move(shown)](const platform::WebResponse& answer) {
        if (downloading_ == *id) downloading_.reset();
        platform::Runtime& rt = *context_.document.runtime;
        if (answer.isError || !isPicture(rt, PromoView::kPicture)) {
          // A file that is no picture is not kept.
          if (!answer.isError) rt.files().remove(PromoView::kPicture, BaseFolder::Documents);
          document_.debugEvent("imagedownload_failed");
          return;
        }
        pictureOf_ = entry.image;
        show(entry);
        if (shown) shown();
      },
      {.maxBodyBytes = kMaxPictureBytes}, PromoView::kPicture, BaseFolder::Documents);
  downloading_ = *id;
}

void PromoImage::show(const PromoEntry& entry) {
  if (!entry.link) return;
  const UiContext& ui = *context_.ui;
  // The handlers need the view that build has yet to return, so they get a slot that is filled
  // afterwards. It holds a weak pointer, since a strong one would let the view's own handlers keep
  // it alive.
  auto holder = std::make_shared<std::weak_ptr<platform::Group>>();
  auto view =
      PromoView::build(ui, {.entry = entry,
                            .puzzleInFront = !context_.state->shouldNotShowAdsOnLoad,
                            .onTap = [this, entry, holder] { tapped(entry, holder->lock()); },
                            .onClose =
                                [this, holder] {
                                  context_.document.events->trackEvent("promo_closed", "promo");
                                  remove(holder->lock());
                                }});
  *holder = view;
  std::erase_if(views_, [](const auto& weak) { return weak.expired(); });
  views_.push_back(view);
  shown_ = true;
  const UsageEvents& events = *context_.document.events;
  events.trackEvent("promo_show", "promo");
  events.trackEvent("promo_show_style_" + entry.styleName, "promo");
  events.trackEvent("promo_show_id_" + entry.name, "promo");
}

void PromoImage::tapped(const PromoEntry& entry, const std::shared_ptr<platform::Group>& view) {
  // The link can be dereferenced because show refuses entries without one. With "none" the tap
  // opens nothing and pays nothing; it only removes the view.
  if (*entry.link != "none") {
    const UsageEvents& events = *context_.document.events;
    events.trackEvent("promo_link", "promo");
    events.trackEvent("promo_link_style_" + entry.styleName, "promo");
    events.trackEvent("promo_link_id_" + entry.name, "promo");
    context_.urls->openUrl(*entry.link);
    if (entry.coins > 0) {
      // The amount belongs to this tap, whatever shows or is tapped before it is paid.
      std::erase_if(payouts_, [](const auto& timer) { return !timer.isActive(); });
      // The payout outlives the view, which is removed right below. The handle is kept so that the
      // destructor can cancel it.
      payouts_.push_back(
          context_.document.runtime->timers().after(kRewardDelayMs, [this, amount = entry.coins] {
            context_.ui->sound->playFX("ka_ching");
            if (context_.payReveals) context_.payReveals(amount);
          }));
    }
  }
  remove(view);
}

void PromoImage::remove(const std::shared_ptr<platform::Group>& view) {
  // A second touch on a view that is already gone changes nothing.
  if (!view || !view->parent()) return;
  view->removeSelf();
  // Lets repeatStep count and show again.
  shown_ = false;
}

}  // namespace glyphtale
