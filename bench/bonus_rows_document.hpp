#pragma once

#include <string>

namespace glyphtale {

// A bonus-actions document naming every action that has a done flag: the largest menu there can
// be, as the menu drops repeated names and actions it cannot mark done.
inline std::string everyBonusRowDocument() {
  const char* actions[] = {"rate",       "facebook", "fbinvite", "twitter",         "moreapps",
                           "newsletter", "fblike",   "sms",      "twitterfollow",   "downloadapp",
                           "vungle",     "url1",     "url2",     "instagramfollow", "url3",
                           "url4",       "url5",     "url6"};
  std::string list;
  for (const char* action : actions) {
    list += std::string(list.empty() ? "" : ",") + "\"" + action + "\"";
  }
  return R"({"date":1,"bonusActions":[)" + list + "]}";
}

}  // namespace glyphtale
