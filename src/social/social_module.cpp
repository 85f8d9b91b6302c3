/*
 * Opens the two social overlays only when there is a game to show them over; without one, both
 * calls do nothing.
 */
#include "social/social_module.hpp"

#include "social/connect_splash.hpp"
#include "social/friends_list.hpp"

namespace glyphtale {

void SocialModule::getUsersFriendsList(const std::string& tag) {
  // The namespace prefix is needed because the member function hides the free function of the same
  // name.
  if (GameContext* ctx = game_()) glyphtale::getUsersFriendsList(*ctx, *fb_, tag);
}

void SocialModule::showFacebookStartMenu(double entranceMs) {
  if (GameContext* ctx = game_()) glyphtale::showFacebookStartMenu(*ctx, *fb_, entranceMs);
}

}  // namespace glyphtale
