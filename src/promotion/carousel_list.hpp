#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "ads/remote_document.hpp"
#include "promotion/app_list_context.hpp"

namespace glyphtale {

// The carousel list as both forms of the carousel read it: fetched, cached in "mc.cfg" and set
// up at every check. The list in force changes only by a set-up; each set-up that leaves a list
// for this app in force asks the form to build.
class CarouselList {
 public:
  static RemoteDocumentSettings documentSettings();

  CarouselList(const AppListContext& context, std::function<void()> build);
  CarouselList(const CarouselList&) = delete;
  CarouselList& operator=(const CarouselList&) = delete;

  void check() { document_.check(); }
  // True once, for the first call of the run that should run the check.
  bool takeFirstCall() { return std::exchange(firstCall_, false); }
  // The switch "morecarousel"; reading it off resets the throttle stamp.
  bool isSwitchedOff() const;
  // The list in force, when there is one.
  const nlohmann::json* inForce() const { return inForce_ ? &*inForce_ : nullptr; }
  // Whether the list in force may show in this app.
  bool showsHere() const;
  RemoteDocument& document() { return document_; }

 private:
  bool admit(const nlohmann::json& list);
  void accept(const nlohmann::json& list);
  void install(const nlohmann::json& list);

  const AppListContext& context_;
  std::function<void()> build_;
  bool firstCall_ = true;
  std::optional<nlohmann::json> inForce_{};
  RemoteDocument document_;
};

}  // namespace glyphtale
