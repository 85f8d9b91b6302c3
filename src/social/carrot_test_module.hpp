#pragma once

#include <memory>
#include <string>

#include "platform/runtime/timers.hpp"
#include "platform/services/carrot_client.hpp"
#include "platform/services/social_service.hpp"

namespace glyphtale {

class Console;
struct Options;

struct CarrotTestContext {
  platform::Runtime* runtime = nullptr;
  platform::SocialService* social = nullptr;
  const Options* options = nullptr;
  const Console* console = nullptr;
  // The social-achievement service's host.
  std::string host{};
};

// `t_carrot`, the social-achievement test module (not loaded at start): at load it starts the
// service's client with the app ids, logs in to the social network with "publish_actions" alone,
// hands the token of a successful login to the service's user validation, and 2000 ms after
// load posts the action "solve" on the object "emoji_1". Each outcome is a console line.
class CarrotTestModule {
 public:
  static constexpr double kActionDelayMs = 2000.0;

  explicit CarrotTestModule(CarrotTestContext ctx);
  ~CarrotTestModule() { action_.cancel(); }
  CarrotTestModule(const CarrotTestModule&) = delete;
  CarrotTestModule& operator=(const CarrotTestModule&) = delete;

  const platform::CarrotClient& carrot() const { return *carrot_; }

 private:
  // Shared, so that a social answer after the module has gone finds nothing to call.
  std::shared_ptr<platform::CarrotClient> carrot_;
  platform::TimerHandle action_;
};

}  // namespace glyphtale
