#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/mediation/mediation_config.hpp"
#include "ads/mediation/mediation_network.hpp"
#include "ads/mediation/mediation_weights.hpp"
#include "ads/mediation_area.hpp"
#include "ads/revmob_link.hpp"
#include "foundation/build_settings.hpp"
#include "foundation/device_profile.hpp"
#include "foundation/screen_metrics.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/native/url_opener.hpp"
#include "platform/native/web_popup.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale {

// What the mediation works with.
struct VendrixContext {
  platform::Runtime* runtime = nullptr;
  platform::UrlOpener* urls = nullptr;
  RevMobLink* revmob = nullptr;
  const ScreenMetrics* metrics = nullptr;
  const DeviceProfile* device = nullptr;
  MediationServers servers{};
};

// One banner-sized ad area whose content rotates between ad networks: a pick by weight every
// few seconds, backfill by priority when the picked network has no ad, image ads as a picture
// of its own group and pages in the web popup. Hidden until shown; while hidden, answers are
// kept rather than shown.
class Vendrix : public MediationArea, public MediationHost {
 public:
  static constexpr const char* kPageFile = "webview.html";
  static constexpr const char* kImageFilePrefix = "vendrix_tmp_adimage_";

  // A network as the mediation keeps it.
  struct Network {
    std::string name{};
    int weight = 0;
    double priority = 0.0;
    // Its place in the list, from 1.
    int idx = 0;
    bool failedToLoad = false;
    bool usesWebPopup = false;
    std::unique_ptr<MediationNetwork> adapter{};
  };

  explicit Vendrix(VendrixContext context);
  ~Vendrix() override;
  Vendrix(const Vendrix&) = delete;
  Vendrix& operator=(const Vendrix&) = delete;

  std::string viewportMetaTagForPlatform() const override;
  void init(double x, double y, std::optional<double> refreshDelaySeconds);
  // Reads the configuration at `url` and sets everything up, without starting; done(false) when
  // it cannot be fetched or read, and then nothing is set up.
  void initFromUrl(const std::string& url, std::function<void(bool)> done);
  void show() override;
  void pause();
  void resume();
  void hide() override;
  void useAnimation(double targetX, double targetY, double durationMs);
  void setScale(double xFactor, double yFactor);
  void useWebView(bool flag) { webViewMode_ = flag; }
  void setPosition(double x, double y);
  void enableAutomaticScalingOnIPAD(bool flag) { automaticScalingOff_ = !flag; }
  std::string getUserAgentString() const override { return userAgent_; }
  // Loads the adapter the record names; a disabled record or an unknown name adds nothing.
  void addNetwork(const NetworkRecord& record);
  // The same with an adapter of the caller's.
  void addNetwork(const NetworkRecord& record, std::unique_ptr<MediationNetwork> adapter);
  // Tops the weights up to 100 and starts the rotation; again, it starts it over.
  void start();

  void openOutside(const std::string& url) override;

  // The height of the web popup and of image ads on screens that are not tall.
  double webPopUpHeight() const;
  const std::vector<Network>& networks() const { return networks_; }
  const std::vector<WeightRange>& ranges() const { return ranges_; }
  // The current network, nullptr before the first pick.
  const Network* currentNetwork() const;
  bool isHidden() const { return hidden_; }
  bool isPaused() const { return paused_; }
  bool hasRefreshTimer() const { return refresh_.isActive(); }
  const std::string& lastPage() const { return lastPage_; }
  const std::shared_ptr<platform::Group>& adGroup() const { return group_; }
  const std::shared_ptr<platform::Image>& adPicture() const { return picture_; }
  const platform::WebPopup& webPopup() const { return *popup_; }
  const std::string& clickAddress() const { return clickUrl_; }

 private:
  void pickAndRequest();
  void request(std::size_t index);
  void answered(std::size_t index, std::uint64_t request, const AdResponse& response);
  void handlePage(const std::string& page);
  void backfill();
  void downloadImage(const std::string& url);
  void showPicture(const std::string& file);
  void placePicture(const std::shared_ptr<platform::Image>& picture);
  void slide(double x, double y, std::function<void()> then);
  void openWebPopup(const std::string& page);
  bool defaultAddressHandler(const std::string& url);
  Network* current();
  // Where the group stands at the area's position.
  double groupY() const;
  double pixelsPerUnit() const;

  VendrixContext context_;
  std::unique_ptr<platform::WebPopup> popup_;
  std::vector<Network> networks_;
  std::vector<WeightRange> ranges_;
  std::vector<std::size_t> backfillOrder_;
  std::optional<std::size_t> current_;
  std::uint64_t lastRequest_ = 0;
  std::uint64_t lastDownload_ = 0;
  bool hidden_ = true;
  bool paused_ = false;
  std::optional<double> refreshDelay_;
  platform::TimerHandle refresh_;
  std::string imageUrl_, clickUrl_;
  std::shared_ptr<platform::Image> picture_;
  std::string lastPage_;
  std::shared_ptr<platform::Group> group_;
  double x_ = 0.0, y_ = 0.0;
  std::optional<SlideAnimation> animation_;
  bool webViewMode_ = false;
  bool isAndroid_ = false;
  bool isTablet_ = false;
  bool automaticScalingOff_ = false;
  std::string userAgent_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace glyphtale
