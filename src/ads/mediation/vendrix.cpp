/*
 * Runs one ad area: picks a network by weighted draw, asks its adapter for an ad and shows the
 * answer as a web popup page or a downloaded picture. Setup goes through init or initFromUrl, then
 * addNetwork, and start begins the rotation. Each pick passes through pickAndRequest, request and
 * answered, which turns to backfill when no ad came. Request and download numbers sort out late
 * answers, and callbacks that touch the object hold a weak alive_ so that they do nothing once it
 * is gone. While hidden_ is set, a new page is stored in lastPage_ instead of opened.
 */
#include "ads/mediation/vendrix.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ads/mediation/ad_pages.hpp"
#include "ads/mediation/adapter_registry.hpp"
#include "platform/native/html_page.hpp"
#include "platform/runtime/log.hpp"

namespace glyphtale {
namespace {

constexpr const char* kIosUserAgent =
    "Mozilla/5.0 (iPhone; U; CPU iPhone OS 4_2 like Mac OS X; en) AppleWebKit/533.17.9 (KHTML, "
    "like Gecko) Version/5.0.2 Mobile/8F190 Safari/6533.18.5";
constexpr const char* kAndroidUserAgent =
    "Mozilla/5.0 (Linux; U; Android 2.2; en-us; Nexus One Build/FRF91) AppleWebKit/533.1 (KHTML, "
    "like Gecko) Version/4.0 Mobile Safari/533.1";
constexpr double kBannerWidth = 320.0;
constexpr double kOpenOutsideDelayMs = 10.0;

}  // namespace

Vendrix::Vendrix(VendrixContext context)
    : context_(std::move(context)),
      popup_(std::make_unique<platform::WebPopup>(*context_.runtime)),
      group_(platform::Group::create()) {
  group_->setVisible(false);
  context_.runtime->root()->insert(group_);
}

// Callbacks still under way are not recalled here; they find alive_ expired. It is the last member
// declared and so the first destroyed, which means it has expired before the networks, the popup
// and the timer handle go.
Vendrix::~Vendrix() {
  refresh_.cancel();
  popup_->close();
  group_->removeSelf();
}

double Vendrix::webPopUpHeight() const {
  return context_.metrics->isTall ? 50.0 : 60.0;
}

// The inverse of the content scale: 0.5 gives 2. A scale of 0 or less counts as 1, which avoids
// the division by zero.
double Vendrix::pixelsPerUnit() const {
  const double scale = context_.device->contentScaleX;
  return scale > 0 ? 1.0 / scale : 1.0;
}

std::string Vendrix::viewportMetaTagForPlatform() const {
  return viewportMetaTag({.isAndroid = isAndroid_,
                          .isTablet = isTablet_,
                          .automaticScalingOff = automaticScalingOff_,
                          .pixelsPerUnit = pixelsPerUnit()});
}

// On a screen that is not tall the stored y is 10 less than the one given, and groupY adds 6 for
// the group: y 100 is kept as 90 and the group stands at 96.
void Vendrix::init(double x, double y, std::optional<double> refreshDelaySeconds) {
  refreshDelay_ = refreshDelaySeconds;
  if (!context_.metrics->isTall) y -= 10;
  setPosition(x, y);
  isAndroid_ = context_.metrics->isAndroid;
  userAgent_ = isAndroid_ ? kAndroidUserAgent : kIosUserAgent;
  const std::string& model = context_.device->model;
  isTablet_ = !isAndroid_ && (model == "iPad" || model == "iPad Simulator");
}

void Vendrix::initFromUrl(const std::string& url, std::function<void(bool)> done) {
  context_.runtime->request(
      url, "GET",
      [this, alive = std::weak_ptr<int>(alive_),
       done = std::move(done)](const platform::WebResponse& answer) {
        // The answer may come after the object is gone, so this test has to stay ahead of any use
        // of a member.
        if (alive.expired()) return;
        const auto config = answer.isError || answer.status != 200
                                ? std::nullopt
                                : decodeMediationConfig(answer.response);
        if (!config) {
          if (done) done(false);
          return;
        }
        if (config->animation) {
          useAnimation(config->animation->targetx, config->animation->targety,
                       config->animation->duration);
        }
        if (config->isRevMobFullscreen || config->isRevMobAds ||
            config->isRevMobFullscreenOnFront.has_value()) {
          context_.revmob->starter(config->revMobIdiOS, config->revMobIdAndroid);
        }
        RevMobSwitches switches{.isRevMobFullscreen = config->isRevMobFullscreen,
                                .isRevMobFullscreenOnFront = config->isRevMobFullscreenOnFront,
                                .isRevMobAds = config->isRevMobAds,
                                .revMobIdiOS = config->revMobIdiOS,
                                .revMobIdAndroid = config->revMobIdAndroid,
                                .revMobNagScreenAmount = config->revMobnagScreenAmount,
                                .revMobnagScreenAmountFront = config->revMobnagScreenAmountFront};
        context_.revmob->setSwitches(switches);
        // With this switch on, RevMob fills the area alone: position, scale and networks of the
        // configuration are not applied, yet done still reports true.
        if (config->isRevMobAds) {
          context_.revmob->showAds(std::nullopt, std::nullopt);
        } else {
          // Runs before the networks are added, because an adapter is given this object as its
          // host and can read the user agent and the viewport tag as soon as its own init is
          // called. Absent coordinates fall back to the stored ones.
          init(config->x.value_or(x_), config->y.value_or(y_), config->adDelay);
          useWebView(config->useWebView);
          // The key says "don't scale" and the method takes "scale", hence the negation. When the
          // key is absent, the two negations cancel out and the present setting stays.
          enableAutomaticScalingOnIPAD(!config->dontScaleOnIPAD.value_or(automaticScalingOff_));
          if (config->xscale && config->yscale) setScale(*config->xscale, *config->yscale);
          for (const NetworkRecord& record : config->networks) addNetwork(record);
        }
        if (done) done(true);
      });
}

void Vendrix::show() {
  group_->setVisible(true);
  group_->DisplayObject::toFront();
  // Undoes what hide() stopped. The popup was closed, so the last page is opened anew, but only if
  // the current network's last ad was a page; the timer goes on only if pause() was not called as
  // well.
  if (hidden_) {
    const Network* network = currentNetwork();
    if (network && network->usesWebPopup && !lastPage_.empty()) openWebPopup(lastPage_);
    if (refresh_.isActive() && !paused_) refresh_.resume();
  }
  hidden_ = false;
  context_.revmob->showAds(std::nullopt, std::nullopt);
}

// paused_ is kept apart from hidden_, so that show() does not restart a rotation the caller
// paused. Without an active timer neither pause() nor resume() changes anything.
void Vendrix::pause() {
  if (paused_ || !refresh_.isActive()) return;
  refresh_.pause();
  paused_ = true;
}

void Vendrix::resume() {
  if (!paused_ || !refresh_.isActive()) return;
  refresh_.resume();
  paused_ = false;
}

void Vendrix::hide() {
  group_->setVisible(false);
  if (popup_->isShown()) popup_->close();
  if (!hidden_ && refresh_.isActive()) refresh_.pause();
  hidden_ = true;
  context_.revmob->hideAds();
}

void Vendrix::useAnimation(double targetX, double targetY, double durationMs) {
  animation_ = SlideAnimation{.targetx = targetX, .targety = targetY, .duration = durationMs};
}

// Factors multiply the present scale and so add up over calls: 2 and then 1.5 leave the group at 3
// times its size.
void Vendrix::setScale(double xFactor, double yFactor) {
  group_->setScale(group_->xScale() * xFactor, group_->yScale() * yFactor);
}

void Vendrix::setPosition(double x, double y) {
  x_ = x;
  y_ = y;
  group_->setPosition(x, groupY());
}

void Vendrix::addNetwork(const NetworkRecord& record) {
  if (!record.enabled) return;
  auto adapter = makeAdapter(record.name, AdapterContext{.runtime = context_.runtime,
                                                         .host = this,
                                                         .device = context_.device,
                                                         .isAndroid = context_.metrics->isAndroid,
                                                         .servers = context_.servers});
  if (!adapter) {
    platform::logLine("vendrix: no adapter " + record.name);
    return;
  }
  addNetwork(record, std::move(adapter));
}

void Vendrix::addNetwork(const NetworkRecord& record, std::unique_ptr<MediationNetwork> adapter) {
  if (!record.enabled || !adapter) return;
  Network network{.name = record.name,
                  .weight = record.weight,
                  .priority = record.backfillpriority,
                  .idx = static_cast<int>(networks_.size()) + 1,
                  .adapter = std::move(adapter)};
  // The record goes into the list before its adapter is set up. The adapter lives on the heap, so
  // its address holds when the vector grows and moves its entries; a pointer to a Network would
  // not, which is why requests carry an index.
  networks_.push_back(std::move(network));
  networks_.back().adapter->init(record.networkParams);
}

void Vendrix::start() {
  if (networks_.empty()) return;
  std::vector<int> weights;
  for (const Network& network : networks_) weights.push_back(network.weight);
  weights = toppedUpWeights(std::move(weights));
  for (std::size_t i = 0; i < networks_.size(); ++i) networks_[i].weight = weights[i];
  ranges_ = weightRanges(weights);
  backfillOrder_.resize(networks_.size());
  for (std::size_t i = 0; i < networks_.size(); ++i) backfillOrder_[i] = i;
  // The sort is stable, so networks of equal priority keep the order in which they were added:
  // priorities 2, 1, 1 give the indices 1, 2, 0.
  std::stable_sort(backfillOrder_.begin(), backfillOrder_.end(), [this](auto a, auto b) {
    return networks_[a].priority < networks_[b].priority;
  });

  // Cleared before the first request, so that its answer is opened and not just stored, and so
  // that backfill() is free to run.
  hidden_ = false;
  pickAndRequest();
  refresh_.cancel();
  paused_ = false;
  if (refreshDelay_ && *refreshDelay_ > 0) {
    // The delay is configured in seconds and the timer takes milliseconds: 30 becomes 30000. With
    // no delay, or one of 0 or less, the first pick is the only one.
    refresh_ = context_.runtime->timers().after(*refreshDelay_ * 1000.0,
                                                [this, alive = std::weak_ptr<int>(alive_)] {
                                                  if (!alive.expired()) pickAndRequest();
                                                },
                                                {.iterations = 0, .name = "vendrix_refresh"});
  }
}

// Starts a new round: failures of the last one are forgotten, so every network can be tried again.
// A random value of 0.345 gives the draw 35, which with the ranges 1-34, 35-67 and 68-100 picks
// the second network. The ranges come from start(), which has to run first.
void Vendrix::pickAndRequest() {
  for (Network& network : networks_) network.failedToLoad = false;
  const int draw = static_cast<int>(std::floor(context_.runtime->random01() * 100.0)) + 1;
  for (std::size_t i = 0; i < ranges_.size(); ++i) {
    if (draw >= ranges_[i].min && draw <= ranges_[i].max) {
      current_ = i;
      break;
    }
  }
  if (current_) request(*current_);
}

void Vendrix::request(std::size_t index) {
  // The newest number marks the one answer that is awaited. The listener keeps its own number and
  // index, so an answer is matched to the network asked even after current_ has moved on.
  const std::uint64_t id = ++lastRequest_;
  networks_[index].adapter->requestAd(
      [this, alive = std::weak_ptr<int>(alive_), index, id](const AdResponse& response) {
        if (!alive.expired()) answered(index, id, response);
      });
}

Vendrix::Network* Vendrix::current() {
  return current_ ? &networks_[*current_] : nullptr;
}

const Vendrix::Network* Vendrix::currentNetwork() const {
  return current_ ? &networks_[*current_] : nullptr;
}

void Vendrix::answered(std::size_t index, std::uint64_t request, const AdResponse& response) {
  // A request that a newer one overtook: its network is credited with a failure, and what it
  // brought would only replace the answer now awaited.
  if (request != lastRequest_) {
    if (!response.available) networks_[index].failedToLoad = true;
    return;
  }
  Network& network = networks_[index];
  if (!response.available) {
    network.failedToLoad = true;
    backfill();
    return;
  }
  // Stored before the branches, since the page built for an image ad reads both, and a touch on
  // the picture reads the click address later.
  imageUrl_ = response.imageUrl;
  clickUrl_ = response.adUrl;
  if (!response.htmlContent.empty()) {
    network.usesWebPopup = true;
    handlePage(response.htmlContent);
  } else if (webViewMode_) {
    network.usesWebPopup = true;
    handlePage(imageAdPage(viewportMetaTagForPlatform(), imageUrl_, clickUrl_));
  } else {
    network.usesWebPopup = false;
    // A page left from an earlier network would otherwise stay up together with the picture.
    if (popup_->isShown()) popup_->close();
    downloadImage(imageUrl_);
  }
}

// A picture still on screen slides out and is dropped before the page opens; without an animation
// or a picture the page is handled at once. hidden_ is read inside `go`, after the slide, so an
// area hidden in the meantime stores the page for show() to open.
void Vendrix::handlePage(const std::string& page) {
  const auto go = [this, page] {
    if (hidden_) {
      lastPage_ = page;
    } else {
      openWebPopup(page);
    }
  };
  if (animation_ && picture_) {
    slide(animation_->targetx, animation_->targety, [this, go] {
      if (picture_) picture_->removeSelf();
      picture_.reset();
      go();
    });
    return;
  }
  go();
}

// Asks the first network in priority order that has not failed in this round. A further failure
// comes back here through answered(), which marks that network first, so the chain ends once all
// are marked and the area waits for the next pick. While hidden no further network is asked.
void Vendrix::backfill() {
  if (hidden_) return;
  for (const std::size_t index : backfillOrder_) {
    if (networks_[index].failedToLoad) continue;
    current_ = index;
    request(index);
    return;
  }
}

void Vendrix::downloadImage(const std::string& url) {
  if (!platform::isWebAddress(url)) return;
  // Counted apart from requests: a later ad that is a page does not raise this number, only
  // another image download does.
  const std::uint64_t id = ++lastDownload_;
  const std::string file =
      kImageFilePrefix + numberText(std::floor(context_.runtime->wallSeconds()));
  context_.runtime->download(
      url, "GET",
      [this, alive = std::weak_ptr<int>(alive_), id, file](const platform::WebResponse& answer) {
        // Only the picture of the latest image ad is shown.
        if (alive.expired() || id != lastDownload_ || answer.isError) return;
        showPicture(file);
      },
      {}, file, platform::BaseFolder::Temporary);
}

void Vendrix::showPicture(const std::string& file) {
  const auto size = context_.runtime->imageProbe().probe(file, platform::BaseFolder::Temporary);
  if (!size) return;
  // Unusable dimensions are replaced by those of a banner. On a screen that is not tall the height
  // is 60 whatever the file says, while the width stays as probed.
  double width = size->width > 0 ? size->width : kBannerWidth;
  double height = size->height > 0 ? size->height : webPopUpHeight();
  if (!context_.metrics->isTall) height = webPopUpHeight();
  auto picture = platform::Image::create(file, platform::BaseFolder::Temporary, width, height);
  picture->setPosition(width / 2, height / 2);
  picture->setHitTestable(true);
  picture->setTouchHandler([this, alive = std::weak_ptr<int>(alive_)](platform::TouchEvent& e) {
    if (alive.expired()) return false;
    if (e.phase == platform::TouchPhase::Ended && platform::isWebAddress(clickUrl_)) {
      context_.urls->openUrl(clickUrl_);
    }
    return true;
  });
  if (!animation_) {
    placePicture(picture);
  } else if (picture_) {
    // The new picture stays invisible while the old one slides out; placePicture then swaps them
    // and the group slides back in. With no old picture the group is set at the target point
    // first, so only the slide in is seen.
    picture->setVisible(false);
    slide(animation_->targetx, animation_->targety, [this, picture] {
      placePicture(picture);
      slide(x_, groupY(), nullptr);
    });
  } else {
    group_->setPosition(animation_->targetx, animation_->targety);
    placePicture(picture);
    slide(x_, groupY(), nullptr);
  }
}

void Vendrix::placePicture(const std::shared_ptr<platform::Image>& picture) {
  if (picture_) {
    // File names change by the second, so two pictures can share one. The old file is deleted only
    // when the names differ, or the new picture would lose its own.
    picture_->removeSelf();
    // One picture file a refresh would otherwise pile up over a long run.
    if (picture_->file() != picture->file()) {
      context_.runtime->files().remove(picture_->file(), platform::BaseFolder::Temporary);
    }
  }
  picture_ = picture;
  picture_->setVisible(true);
  group_->insert(picture_);
  group_->DisplayObject::toFront();
}

double Vendrix::groupY() const {
  return context_.metrics->isTall ? y_ : y_ + 6;
}

void Vendrix::slide(double x, double y, std::function<void()> then) {
  // Each slide takes half the configured time, so out and in together fill it: a duration of 600
  // gives two slides of 300.
  platform::TransitionParams params{.time = animation_ ? animation_->duration / 2 : 0.0};
  params.x = x;
  params.y = y;
  params.tag = "vendrix_slide";
  if (then) {
    params.onComplete = [alive = std::weak_ptr<int>(alive_),
                         then = std::move(then)](platform::DisplayObject&) {
      if (!alive.expired()) then();
    };
  }
  context_.runtime->transitions().to(group_, std::move(params));
}

void Vendrix::openWebPopup(const std::string& page) {
  // One file serves all pages and is overwritten each time. If writing fails, nothing is opened
  // and lastPage_ keeps the earlier page.
  if (!context_.runtime->files().write(kPageFile, platform::BaseFolder::Temporary, page)) {
    platform::logLine("vendrix: could not write the ad page");
    return;
  }
  double x = x_;
  double y = groupY();
  double width = kBannerWidth;
  double height = webPopUpHeight();
  double s = pixelsPerUnit();
  // With s at 2 the 320 wide popup becomes 160. isTablet_ is never set on Android, so this step
  // and the next do not both apply.
  if (isTablet_ && automaticScalingOff_) {
    width /= s;
    height /= s;
  }
  // Shrinks the popup and centres it in the banner's place. A content scale of 0.4 gives s 2.5,
  // halved to 1.25: on a tall screen 320 by 50 becomes 257 by 42, moved 31.5 right and 4 down.
  if (isAndroid_ && s > 2) {
    s /= 2;
    const double newWidth = kBannerWidth / s + 1;
    const double newHeight = webPopUpHeight() / s + 2;
    x += (width - newWidth) / 2;
    y += (height - newHeight) / 2;
    width = newWidth;
    height = newHeight;
  }
  Network* network = current();
  std::optional<platform::WebAddressHandler> custom;
  if (network) custom = network->adapter->customWebPopupListener();
  // An adapter's own handler replaces the default entirely, so such a network decides for itself
  // what its links do.
  platform::WebAddressHandler handler =
      custom ? std::move(*custom)
             : [this, alive = std::weak_ptr<int>(alive_)](const std::string& url) {
                 return !alive.expired() && defaultAddressHandler(url);
               };
  popup_->show(platform::Bounds::of(x, y, x + width, y + height), kPageFile,
               numberText(std::floor(context_.runtime->wallSeconds())), std::move(handler));
  lastPage_ = page;
}

// File addresses, such as that of the page itself, are accepted with true. Anything else goes to
// openOutside and is answered with false, even when it is refused there.
bool Vendrix::defaultAddressHandler(const std::string& url) {
  if (url.starts_with("file://")) return true;
  openOutside(url);
  return false;
}

void Vendrix::openOutside(const std::string& url) {
  // Only web addresses leave the app: an ad page must not start other programs.
  if (platform::isWebAddress(url)) {
    // The timer holds the opener and a copy of the address, not this object, so the address still
    // opens if the area is destroyed meanwhile; the opener has to live that long. The popup closes
    // in either case.
    context_.runtime->timers().after(kOpenOutsideDelayMs,
                                     [urls = context_.urls, url] { urls->openUrl(url); });
  } else {
    platform::logLine("vendrix: refused to open an address that is not a web address");
  }
  popup_->close();
}

}  // namespace glyphtale
