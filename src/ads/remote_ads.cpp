/*
 * Applies a remotely loaded document to the banner providers and the full-screen ads.
 * RemoteDocument delivers it to received, which looks up the part for this app and passes it to
 * triggerAds; that sets up the providers in the given order, shows the first and then hands the
 * full-screen settings on. Provider events come back through listener, which moves to the next
 * provider when the current one reports a banner error. current_, adsProvider_ and order_ carry
 * that state, and showAds and hideAds act on it for the screens around them.
 */
#include "ads/remote_ads.hpp"

#include <utility>

#include "ads/remote_lookup.hpp"

namespace glyphtale {
namespace {

// Gives nullopt for an absent key and for a value of another type alike. Numbers are cut towards
// zero when read as int, so 2.9 gives 2 and -2.9 gives -2.
template <class T>
std::optional<T> field(const nlohmann::json& container, const char* key) {
  const auto it = container.find(key);
  if (it == container.end()) return std::nullopt;
  if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) return it->get<bool>();
  } else if constexpr (std::is_same_v<T, int>) {
    if (it->is_number()) return static_cast<int>(it->get<double>());
  } else {
    if (it->is_string()) return it->get<std::string>();
  }
  return std::nullopt;
}

// The fields stay optional, so that whoever takes them over can tell a missing key from one set to
// false or 0.
FullScreenSettings fullScreenOf(const nlohmann::json& c) {
  FullScreenSettings s;
  s.isRevMobFullscreen = field<bool>(c, "isRevMobFullscreen");
  s.isRevMobFullscreenOnFront = field<bool>(c, "isRevMobFullscreenOnFront");
  s.isChartboostFullscreen = field<bool>(c, "isChartboostFullscreen");
  s.isChartboostFullscreenOnFront = field<bool>(c, "isChartboostFullscreenOnFront");
  s.revMobIdiOS = field<std::string>(c, "revMobIdiOS");
  s.revMobIdAndroid = field<std::string>(c, "revMobIdAndroid");
  s.ChartboostIdiOS = field<std::string>(c, "ChartboostIdiOS");
  s.ChartboostSignatureiOS = field<std::string>(c, "ChartboostSignatureiOS");
  s.ChartboostIdAndroid = field<std::string>(c, "ChartboostIdAndroid");
  s.ChartboostSignatureAndroid = field<std::string>(c, "ChartboostSignatureAndroid");
  // The key is spelled with a small n and the field with a capital one; the key has to match the
  // document.
  s.revMobNagScreenAmount = field<int>(c, "revMobnagScreenAmount");
  s.revMobnagScreenAmountFront = field<int>(c, "revMobnagScreenAmountFront");
  s.ChartboostnagScreenAmount = field<int>(c, "ChartboostnagScreenAmount");
  s.ChartboostnagScreenAmountFront = field<int>(c, "ChartboostnagScreenAmountFront");
  s.isInterScreen = field<bool>(c, "isInterScreen");
  s.isInterScreenOnFront = field<bool>(c, "isInterScreenOnFront");
  s.interScreenAmount = field<int>(c, "interScreenAmount");
  s.frontInterScreenAmount = field<int>(c, "frontInterScreenAmount");
  s.vungleNagScreenAmount = field<int>(c, "vungleNagScreenAmount");
  if (const auto it = c.find("interActives"); it != c.end()) s.interActives = stringItems(*it);
  s.id_admob_interstitial = field<std::string>(c, "id_admob_interstitial");
  return s;
}

}  // namespace

// The banner line reads context_ and not the parameter, which has been moved from by then, so
// context_ must be initialised first. With a screen height of 480 the line is 436 on Android and
// 480 elsewhere.
RemoteAds::RemoteAds(RemoteAdsContext context)
    : context_(std::move(context)),
      bannerLine_(context_.metrics->screenHeight - (context_.metrics->isAndroid ? 44.0 : 0.0)) {
  document_ = std::make_unique<RemoteDocument>(
      context_.document,
      RemoteDocumentSettings{.iosFile = "ads1_ios.txt",
                             .androidFile = "ads1_android.txt",
                             .throttleKey = "ads1_lastStart",
                             .intervalSeconds = 5.0,
                             .debugCategory = "ads1debug",
                             .tooSoonEvent = "stoppedBecauseads1_lastStartWasToSoon",
                             .form = DocumentForm::Plain},
      RemoteDocumentHooks{.received = [this](const nlohmann::json& d) { received(d); }});
}

void RemoteAds::received(const nlohmann::json& document) {
  const std::string language = context_.language ? context_.language() : "en";
  const nlohmann::json* container =
      document.is_object() ? firstObject(document, appCodeChain(context_.appCode, language))
                           : nullptr;
  if (!container) {
    document_->debugEvent("nocontainer");
    return;
  }
  triggerAds(*container);
}

void RemoteAds::triggerAds(const nlohmann::json& container) {
  // Without an order array the whole container is dropped before anything is touched: banners that
  // already run go on, and the full-screen settings stay as they were.
  const auto order = container.find("order");
  if (order == container.end() || !order->is_array()) {
    document_->debugEvent("missingOrder");
    return;
  }
  if (adsHaveBeenStarted_) context_.ads->hide();
  order_ = stringItems(*order);
  for (const auto& provider : order_) {
    // The id sits under a key made from the provider's name: "admob" in the order reads
    // "id_admob".
    const auto id = field<std::string>(container, ("id_" + provider).c_str());
    context_.ads->init(provider, id.value_or(""),
                       [this, alive = std::weak_ptr<int>(alive_)](const platform::AdsEvent& e) {
                         if (!alive.expired()) listener(e);
                       });
  }
  current_ = 0;
  // Runs only after the loop has set up all providers, so a later switch to the next one needs no
  // further setup. An empty order starts none.
  if (!order_.empty()) initializeProvider(0);
  fullScreen_ = fullScreenOf(container);
  dailyVideos_ = field<int>(container, "dailyVideoWatchAmount");
  setUpFullScreens();
  if (context_.dailyVideoLimit) context_.dailyVideoLimit(dailyVideos_);
}

void RemoteAds::setUpFullScreens() {
  const FullScreenSettings& s = fullScreen_;
  if (context_.revMob) {
    // An absent key counts as unset: the switches off, the periods at their default.
    context_.revMob->setSwitches(
        {.isRevMobFullscreen = s.isRevMobFullscreen.value_or(false),
         .isRevMobFullscreenOnFront = s.isRevMobFullscreenOnFront.value_or(false),
         .revMobIdiOS = s.revMobIdiOS.value_or(""),
         .revMobIdAndroid = s.revMobIdAndroid.value_or(""),
         .revMobNagScreenAmount = s.revMobNagScreenAmount.value_or(RevMobSwitches::kDefaultPeriod),
         .revMobnagScreenAmountFront =
             s.revMobnagScreenAmountFront.value_or(RevMobSwitches::kDefaultPeriod)});
    // Comparing an optional with true is false when it is unset, so a missing key does not start
    // the network. One of the two switches is enough.
    if (s.isRevMobFullscreen == true || s.isRevMobFullscreenOnFront == true) {
      context_.revMob->starter(s.revMobIdiOS, s.revMobIdAndroid);
    }
  }
  if (!context_.rotation) return;
  context_.rotation->setSettings({.interActives = s.interActives,
                                  .isInterScreen = s.isInterScreen,
                                  .isInterScreenOnFront = s.isInterScreenOnFront,
                                  .interScreenAmount = s.interScreenAmount,
                                  .frontInterScreenAmount = s.frontInterScreenAmount});
  if (s.isChartboostFullscreen == true || s.isChartboostFullscreenOnFront == true) {
    // The desktop service takes the network's app id alone; its signature has no use there.
    const bool android = context_.document.isAndroid;
    context_.rotation->startChartboost(
        (android ? s.ChartboostIdAndroid : s.ChartboostIdiOS).value_or(""));
  }
}

// The provider is set first because show() names only the kind of ad and the place.
void RemoteAds::reShowAd() {
  context_.ads->setCurrentProvider(adsProvider_);
  context_.ads->show("banner", {.x = 0.0, .y = bannerLine_, .interval = kBannerRefreshSeconds});
}

// Hides the former banner before the provider changes. While the menu is in front nothing is
// shown, but the provider and the started flag are recorded, so that a later showAds() can bring
// the banner up. An index past the end of order_ throws.
void RemoteAds::initializeProvider(std::size_t index) {
  context_.ads->hide();
  current_ = index;
  adsProvider_ = order_.at(index);
  adsHaveBeenStarted_ = true;
  if (!(context_.menuInFront && context_.menuInFront())) reShowAd();
}

// Steps down the order on failure: with three providers an error of the first starts the second,
// and a repeated error of the first is then ignored because adsProvider_ has changed. After the
// last one there is no return to the front.
void RemoteAds::listener(const platform::AdsEvent& event) {
  if (event.type != platform::AdsEventType::Banner) return;
  if (!event.isError) {
    adsActive_ = true;
    return;
  }
  adsActive_ = false;
  // Reports of a provider that was already left behind move nothing.
  if (event.provider != adsProvider_) return;
  if (current_ + 1 < order_.size()) initializeProvider(current_ + 1);
}

void RemoteAds::showAds() {
  // Before a first provider is chosen there is nothing to show, and the plate stays where it is
  // too.
  if (!adsHaveBeenStarted_) return;
  reShowAd();
  if (const auto plate = context_.adPlate ? context_.adPlate() : nullptr) plate->animateIn();
}

void RemoteAds::hideAds() {
  context_.ads->hide();
  // The plate is asked for on each call and may be missing. It is moved out without being removed,
  // so showAds() can bring it back in.
  if (const auto plate = context_.adPlate ? context_.adPlate() : nullptr) {
    plate->animateOutWithoutRemoving();
  }
}

}  // namespace glyphtale
