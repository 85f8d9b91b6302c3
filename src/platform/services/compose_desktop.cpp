/*
 * Shows a tweet panel inside the window and hands mail to an external program. The panel's answer
 * becomes "sent" or "cancelled" and reaches the caller through a timer, while mail only tells
 * whether the program was started.
 */
#include "platform/services/compose_desktop.hpp"

#include <utility>

#include "platform/native/url_opener.hpp"
#include "platform/net/form_encoding.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale::platform {

DesktopComposeSheets::DesktopComposeSheets(Runtime& runtime, UrlOpener& urls,
                                           std::string socialHost)
    : runtime_(runtime), urls_(urls), socialHost_(std::move(socialHost)) {}

bool DesktopComposeSheets::showTweet(std::string message, std::vector<std::string> urls,
                                     SheetDone done) {
  // Only the first address is used; with none, the link stays empty.
  std::string link = urls.empty() ? "" : urls.front();
  // The end is reported from a later step, never from inside the press.
  auto report = [&runtime = runtime_, done = std::move(done)](std::string action) {
    // Captures the runtime instead of this, so the report needs neither the sheets object nor the
    // panel.
    runtime.timers().after(0, [done, action] {
      if (done) done(action);
    });
  };
  panel_ = std::make_unique<SocialPanel>(
      runtime_,
      PanelContent{.title = "Tweet", .message = message, .link = link, .confirmLabel = "Send"},
      [this, message, link, report](bool confirmed) {
        // "sent" means that openUrl succeeded after a confirmation, not that the player posted
        // anything in the browser.
        const bool sent =
            confirmed &&
            urls_.openUrl(socialHost_ + "/share?" + formEncode({{"text", message}, {"url", link}}));
        report(sent ? "sent" : "cancelled");
      });
  return true;
}

bool DesktopComposeSheets::showMail(MailDraft draft) {
  std::vector<std::string> argv{"xdg-email",   "--utf8", "--subject",
                                draft.subject, "--body", draft.body};
  if (draft.attachment) {
    const auto path = runtime_.files().pathFor(*draft.attachment, draft.attachmentFolder);
    // If no path is found, the mail still opens, without the attachment.
    if (path) {
      argv.emplace_back("--attach");
      argv.push_back(path->string());
    }
  }
  for (const std::string& address : draft.to) {
    // Recipients follow the options as plain arguments; empty ones are left out.
    if (!address.empty()) argv.push_back(address);
  }
  return programs_.start(argv);
}

}  // namespace glyphtale::platform
