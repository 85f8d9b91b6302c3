#pragma once

#include <string>
#include <vector>

#include "devtools/report_text.hpp"
#include "game/content/content_catalogue.hpp"
#include "game/content/content_credits.hpp"

namespace glyphtale {

// The credit table holds two credits under each key; the check looks for both.
inline constexpr int kCreditsPerId = 2;

// Which credits, by position from 1, each puzzle id of each category lacks (a name and a site
// both). `credits` nullptr: no table loaded, so every credit is missing. The credit table is
// kept by picture name, not by puzzle id: when nothing at all is found the report says why.
DevReport creditsReport(const std::vector<std::string>& categories, const ContentMaster& master,
                        const ContentCredits* credits);

// The credit rows as lines of a credit table: "key = { [1] = { name = '...', site = '...' },
// ... },". Each row is a key and then name and site of each credit, separated by tabs.
std::string creditsFileText(const std::vector<std::string>& rows);

// The rows of a credit table: the picture's name without "arcade_", then its credits.
std::vector<std::string> creditRows(const ContentCredits& credits);

}  // namespace glyphtale
