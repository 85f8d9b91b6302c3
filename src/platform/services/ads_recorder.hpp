#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/ads_service.hpp"

namespace glyphtale::platform {

// Test double of the ads service: it records every request with the provider it went to, and
// the test decides what loaded and which events arrive.
class RecordingAds : public AdsService {
 public:
  struct Call {
    std::string provider{};
    // "init", "show", "hide", "reshapeBanner", "load" or "isLoaded".
    std::string what{};
    std::string adType{};
    AdRequest request{};
    // For "init": the id it was given.
    std::string id{};
    // For "reshapeBanner": how far up, and the height's factor.
    double up = 0.0;
    double heightScale = 1.0;
  };

  void init(std::string_view provider, std::string_view id, AdsListener listener) override {
    listeners[std::string(provider)] = std::move(listener);
    Call call;
    call.provider = provider;
    call.what = "init";
    call.id = id;
    calls.push_back(std::move(call));
  }
  void setCurrentProvider(std::string_view provider) override { current = provider; }
  std::string currentProvider() const override { return current; }

  void show(std::string_view adType, const AdRequest& request) override {
    record("show", adType, request);
  }
  void hide() override { record("hide", "", {}); }
  void reshapeBanner(double up, double heightScale) override {
    calls.push_back(
        {.provider = current, .what = "reshapeBanner", .up = up, .heightScale = heightScale});
  }
  void load(std::string_view adType, const AdRequest& request) override {
    record("load", adType, request);
  }
  bool isLoaded(std::string_view adType) const override {
    calls.push_back({.provider = current, .what = "isLoaded", .adType = std::string(adType)});
    return loaded.contains({current, std::string(adType)});
  }

  // Delivers an event to the provider's listener, as the provider would.
  void emit(const AdsEvent& event) {
    const auto found = listeners.find(event.provider);
    if (found != listeners.end() && found->second) found->second(event);
  }

  // The calls of one kind, in order.
  std::vector<Call> callsOf(std::string_view what) const {
    std::vector<Call> found;
    for (const Call& call : calls) {
      if (call.what == what) found.push_back(call);
    }
    return found;
  }

  std::string current{};
  // (provider, ad type) pairs that report as loaded.
  std::set<std::pair<std::string, std::string>> loaded;
  std::map<std::string, AdsListener> listeners;
  mutable std::vector<Call> calls;

 private:
  void record(std::string what, std::string_view adType, const AdRequest& request) {
    calls.push_back({.provider = current,
                     .what = std::move(what),
                     .adType = std::string(adType),
                     .request = request});
  }
};

}  // namespace glyphtale::platform
