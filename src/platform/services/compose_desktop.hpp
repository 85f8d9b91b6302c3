#pragma once

#include <memory>
#include <string>

#include "platform/native/program_starter.hpp"
#include "platform/services/compose_sheets.hpp"
#include "platform/services/social_panel.hpp"

namespace glyphtale::platform {

class Runtime;
class UrlOpener;

// The desktop's compose sheets: mail through the system's mail handler (xdg-email), a tweet
// panel drawn in the window whose Send opens the social host's share page in the browser, and
// no text messages.
class DesktopComposeSheets : public ComposeSheets {
 public:
  DesktopComposeSheets(Runtime& runtime, UrlOpener& urls, std::string socialHost);

  bool showTweet(std::string message, std::vector<std::string> urls, SheetDone done) override;
  bool showSms(std::string, SheetDone) override { return false; }
  bool showMail(MailDraft draft) override;

  // The tweet panel on screen, if any.
  SocialPanel* openPanel() { return panel_ && panel_->isOpen() ? panel_.get() : nullptr; }

 private:
  Runtime& runtime_;
  UrlOpener& urls_;
  std::string socialHost_;
  std::unique_ptr<SocialPanel> panel_;
  ProgramStarter programs_;
};

}  // namespace glyphtale::platform
