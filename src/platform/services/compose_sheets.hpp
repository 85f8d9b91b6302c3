#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/base_folder.hpp"

namespace glyphtale::platform {

// How a sheet ended: "sent" or "cancelled".
using SheetDone = std::function<void(const std::string& action)>;

struct MailDraft {
  std::vector<std::string> to{};
  std::string subject{};
  std::string body{};
  bool isBodyHtml = false;
  // An image to attach: the file and its folder.
  std::optional<std::string> attachment{};
  BaseFolder attachmentFolder = BaseFolder::Resource;
};

// The platform's compose sheets. Each show returns false when the sheet cannot be shown on
// this machine; otherwise the sheet's end is reported once, on the event thread.
class ComposeSheets {
 public:
  virtual ~ComposeSheets() = default;
  virtual bool showTweet(std::string message, std::vector<std::string> urls, SheetDone done) = 0;
  virtual bool showSms(std::string body, SheetDone done) = 0;
  // The mail program takes over; its end is not reported.
  virtual bool showMail(MailDraft draft) = 0;
};

}  // namespace glyphtale::platform
