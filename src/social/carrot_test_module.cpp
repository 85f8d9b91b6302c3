/*
 * Runs its whole test from the constructor: it starts the client, requests a login and sets a
 * timer for one action, and the callbacks print how each went. The callbacks hold the client
 * weakly but the console as a plain pointer, so the console has to outlive them.
 */
#include "social/carrot_test_module.hpp"

#include "foundation/console.hpp"
#include "foundation/options.hpp"

namespace glyphtale {

CarrotTestModule::CarrotTestModule(CarrotTestContext ctx)
    : carrot_(std::make_shared<platform::CarrotClient>(*ctx.runtime, ctx.host)) {
  const Console* console = ctx.console;
  // A failed start is only reported; the login and the timer below are still set up.
  if (!carrot_->init(ctx.options->fbAppId, ctx.options->carrotID)) {
    console->printNow("t_carrot: no Carrot app id or host; nothing is sent");
  }
  // Only outcomes are logged: neither the token nor the service's answer.
  const std::weak_ptr<platform::CarrotClient> weak = carrot_;
  ctx.social->login(ctx.options->fbAppId, {"publish_actions"},
                    [weak, console](const platform::SocialEvent& event) {
                      const auto carrot = weak.lock();
                      if (!carrot || event.type != "session" || event.phase != "login") return;
                      carrot->validateUser(event.token, [console](bool ok, const std::string&) {
                        console->printNow(ok ? "t_carrot: the player is validated"
                                             : "t_carrot: the validation was refused");
                      });
                    });
  // The timer does not wait for the login: the action is posted after the delay whether or not the
  // player has been validated by then.
  action_ = ctx.runtime->timers().after(kActionDelayMs, [weak, console] {
    const auto carrot = weak.lock();
    if (!carrot) return;
    carrot->postAction("solve", "emoji_1", [console](bool ok, const std::string&) {
      console->printNow(ok ? "t_carrot: solve emoji_1 posted"
                           : "t_carrot: solve emoji_1 was not posted");
    });
  });
}

}  // namespace glyphtale
