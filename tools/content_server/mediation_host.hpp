#pragma once

#include <httplib.h>

#include <filesystem>

namespace glyphtale::devserver {

// Stand-ins of the ad mediation's outside ends, under /mediation, from the files of `folder`:
// GET /mediation/config.json is the mediation's configuration; GET /mediation/admob/mads/gma
// answers the first adapter's HTML banner (with gmsg:// click and open links); POST
// /mediation/inmobi/showad.asm answers the second adapter's image ad tags, whose picture is
// /mediation/inmobi/banner.png; /mediation/landing is where an ad leads and
// /mediation/admob/clicked takes the click reports. Every request is printed.
void addMediationHost(httplib::Server& server, const std::filesystem::path& folder);

}  // namespace glyphtale::devserver
