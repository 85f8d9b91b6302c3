#include "social/social_module.hpp"

namespace glyphtale {

void SocialModule::getUsersFriendsList(const std::string& /*tag*/) {}

void SocialModule::showFacebookStartMenu(double /*entranceMs*/) {}

}  // namespace glyphtale
