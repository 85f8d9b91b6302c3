#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/module_calls.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/files/base_folder.hpp"
#include "platform/services/compose_sheets.hpp"
#include "platform/services/social_service.hpp"

namespace glyphtale {

class JsonFiles;
class StatusToast;
class Texts;
class UsageEvents;
struct Options;

struct ShareHelpersContext {
  platform::SocialService* social = nullptr;
  platform::ComposeSheets* sheets = nullptr;
  const Options* options = nullptr;
  const Texts* lang = nullptr;
  const UsageEvents* events = nullptr;
  StatusToast* statusToast = nullptr;
  const JsonFiles* jsonFiles = nullptr;
  // The maker's web address, at the end of the default message.
  std::string makerWebAddress{};
  bool isAndroid = false;
};

// An image file to share and its folder (the resource folder unless said).
struct ShareFile {
  std::string name{};
  platform::BaseFolder folder = platform::BaseFolder::Resource;
};

// The tappable share icon of `createShareImage`; the caller fills what to share.
class ShareImage : public platform::Group {
 public:
  std::string service{};
  double sizee = 50.0;
  std::shared_ptr<platform::Image> img{};
  std::optional<std::string> message{};
  std::optional<std::string> subject{};
  std::optional<std::string> file{};
  platform::BaseFolder basedir = platform::BaseFolder::Resource;
  // When set, a tap runs only this.
  std::function<void()> func{};
  // When set, runs after the share a tap started.
  std::function<void()> extraFunc{};
};

struct ShareImageSettings {
  std::string service = "email";
  double size = 50.0;
  // Laid over the image.
  std::optional<platform::Color> tint{};
  std::string source = "general";
};

// Sharing through the platform's compose sheets and the social network. Every operation that
// takes a file returns false at once when the file does not exist; otherwise no value.
class ShareHelpers : public std::enable_shared_from_this<ShareHelpers> {
 public:
  explicit ShareHelpers(ShareHelpersContext context) : ctx_(std::move(context)) {}

  std::optional<bool> postToTwitter(const std::optional<std::string>& message,
                                    const std::optional<ShareFile>& file, ShareDone onDone);
  // False when no text-message sheet can be shown; `onDone` runs when the sheet reports sent.
  bool postSMS(const std::optional<std::string>& message, ShareDone onDone);
  std::optional<bool> sendEmail(const std::optional<std::string>& body,
                                const std::optional<std::string>& subject,
                                const std::optional<ShareFile>& file);
  std::optional<bool> postToFacebook(const std::optional<std::string>& message,
                                     const std::optional<ShareFile>& file,
                                     std::function<void()> onPosted);
  void postToFacebookDialog(const std::optional<std::string>& description,
                            const std::optional<std::string>& name,
                            const std::optional<std::string>& picture,
                            const std::optional<std::string>& link, std::function<void()> onDone);

  std::shared_ptr<ShareImage> createShareImage(ShareImageSettings settings = {});

  std::string defaultMessage() const;

 private:
  bool fileMissing(const std::optional<ShareFile>& file) const;
  void track(const std::string& action) const;
  void status(const char* key) const;
  void tapped(ShareImage& icon, const std::string& source);

  ShareHelpersContext ctx_;
};

}  // namespace glyphtale
