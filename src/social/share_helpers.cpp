/*
 * Sends text, and in some cases a file, through the tweet, text-message and mail sheets or the
 * social service, tracking events and showing status toasts along the way. Share icons lead into
 * the same methods: a touch that ends on one reaches tapped, which picks mail or the social post.
 * Sheets and logins answer later through callbacks that hold only a weak reference, so an answer
 * arriving after the helpers are gone is dropped, caller's callback included. For that reason the
 * object must be owned by a shared_ptr. The context pointers are used without checks and have to
 * be set beforehand.
 */
#include "social/share_helpers.hpp"

#include <utility>

#include "foundation/json_files.hpp"
#include "foundation/options.hpp"
#include "foundation/status_toast.hpp"
#include "foundation/texts.hpp"
#include "foundation/usage_events.hpp"
#include "platform/display/touch_event.hpp"

namespace glyphtale {
namespace {

constexpr const char* kDefaultSubject = "Check it out!";
constexpr const char* kDefaultBody = "Check this out!";
constexpr const char* kDefaultDialogName = "Tovrane";
constexpr const char* kDefaultDescription = "Check out this cool app!";
constexpr double kPressedScale = 1.1;

}  // namespace

std::string ShareHelpers::defaultMessage() const {
  return "Check out this cool app from Tovrane - " + ctx_.makerWebAddress;
}

// No file at all is not a missing file; only one that is named but can't be found counts.
bool ShareHelpers::fileMissing(const std::optional<ShareFile>& file) const {
  return file && !ctx_.jsonFiles->checkIfFileExists(file->name, file->folder);
}

void ShareHelpers::track(const std::string& action) const {
  ctx_.events->trackEvent(action, "share");
}

void ShareHelpers::status(const char* key) const {
  ctx_.statusToast->showStatus(ctx_.lang->get(key));
}

// The returned false means only that the file is missing. Whether the tweet went out is told
// through onDone, which may run long after the return.
std::optional<bool> ShareHelpers::postToTwitter(const std::optional<std::string>& message,
                                                const std::optional<ShareFile>& file,
                                                ShareDone onDone) {
  if (fileMissing(file)) {
    if (onDone) onDone(false);
    return false;
  }
  const std::weak_ptr<ShareHelpers> weak = weak_from_this();
  const bool shown =
      ctx_.sheets->showTweet(message.value_or(defaultMessage()), {ctx_.options->twitterUrl},
                             [weak, onDone](const std::string& action) {
                               const auto self = weak.lock();
                               if (!self) return;
                               // Any action except "cancelled" counts as done here, which is
                               // looser than postSMS, where only "sent" does.
                               const bool done = action != "cancelled";
                               if (!done) self->status("tweeterror");
                               if (onDone) onDone(done);
                             });
  if (!shown) {
    status("notwitterfound");
    if (onDone) onDone(false);
  }
  track("twitter");
  return std::nullopt;
}

// True means that the sheet was shown, not that a message was sent; onDone tells that later. An
// action that is neither "sent" nor "cancelled" passes false to onDone without a toast.
bool ShareHelpers::postSMS(const std::optional<std::string>& message, ShareDone onDone) {
  const std::weak_ptr<ShareHelpers> weak = weak_from_this();
  const bool shown = ctx_.sheets->showSms(message.value_or(defaultMessage()),
                                          [weak, onDone](const std::string& action) {
                                            const auto self = weak.lock();
                                            if (!self) return;
                                            if (action == "cancelled") self->status("smserror");
                                            // Only a message that went out is paid for.
                                            if (onDone) onDone(action == "sent");
                                          });
  if (!shown) {
    status("nosmsfound");
    if (onDone) onDone(false);
    return false;
  }
  track("sms");
  return true;
}

// Takes no callback, so the "email" event records that the sheet was shown, not that the mail was
// sent. The body is marked as HTML, so markup characters in a message are read as markup.
std::optional<bool> ShareHelpers::sendEmail(const std::optional<std::string>& body,
                                            const std::optional<std::string>& subject,
                                            const std::optional<ShareFile>& file) {
  if (fileMissing(file)) return false;
  platform::MailDraft draft{.to = {""},
                            .subject = subject.value_or(kDefaultSubject),
                            .body = body.value_or(kDefaultBody),
                            .isBodyHtml = true};
  if (file) {
    draft.attachment = file->name;
    draft.attachmentFolder = file->folder;
  }
  if (ctx_.sheets->showMail(std::move(draft))) {
    track("email");
  } else {
    status("noemail");
    track("noemail");
  }
  return std::nullopt;
}

// One listener handles the whole exchange: a login event sends the post, and the later request
// event reports it. An error at either stage ends in the same error toast, and onPosted runs only
// after a request event without an error.
std::optional<bool> ShareHelpers::postToFacebook(const std::optional<std::string>& message,
                                                 const std::optional<ShareFile>& file,
                                                 std::function<void()> onPosted) {
  if (fileMissing(file)) return false;
  track("facebook");
  const std::weak_ptr<ShareHelpers> weak = weak_from_this();
  const std::string text = message.value_or(defaultMessage());
  // A platform that repeats its answers must not post, or report a post, twice.
  auto posted = std::make_shared<bool>(false);
  auto reported = std::make_shared<bool>(false);
  ctx_.social->login(
      ctx_.options->fbAppId, {"publish_actions"},
      [weak, text, file, posted, reported,
       onPosted = std::move(onPosted)](const platform::SocialEvent& event) {
        const auto self = weak.lock();
        if (!self) return;
        if (event.isError) {
          self->track("facebook_error");
          self->status("statuserror");
        } else if (event.type == "session" && event.phase == "login") {
          // exchange sets the flag and returns its old value, so the first login event goes on and
          // later ones stop here.
          if (std::exchange(*posted, true)) return;
          self->track("facebook_loggedin");
          self->track("facebook_loginsuccess");
          self->status("statusposting");
          // With a file the text goes along with the image to me/photos; without one it is posted
          // alone to me/feed.
          if (file) {
            self->ctx_.social->request({.path = "me/photos",
                                        .method = "POST",
                                        .fields = {{"message", text}},
                                        .source = platform::SocialImage{file->name, file->folder}});
          } else {
            self->ctx_.social->request(
                {.path = "me/feed", .method = "POST", .fields = {{"message", text}}});
          }
        } else if (event.type == "request") {
          if (std::exchange(*reported, true)) return;
          self->track("facebook_posted");
          self->status("status_posted");
          if (onPosted) onPosted();
        }
      });
  return std::nullopt;
}

// Missing arguments fall back to the default texts and to the image and link from the options. The
// dialog opens on the first login event, and its result comes back to the same listener.
void ShareHelpers::postToFacebookDialog(const std::optional<std::string>& description,
                                        const std::optional<std::string>& name,
                                        const std::optional<std::string>& picture,
                                        const std::optional<std::string>& link,
                                        std::function<void()> onDone) {
  const std::weak_ptr<ShareHelpers> weak = weak_from_this();
  std::map<std::string, std::string> params{
      {"name", name.value_or(kDefaultDialogName)},
      {"description", description.value_or(kDefaultDescription)},
      {"picture", picture.value_or(ctx_.options->fbImageUrl)},
      {"link", link.value_or(ctx_.options->fbUrl)}};
  auto opened = std::make_shared<bool>(false);
  ctx_.social->login(
      ctx_.options->fbAppId, {"publish_actions"},
      [weak, params, opened, onDone = std::move(onDone)](const platform::SocialEvent& event) {
        const auto self = weak.lock();
        if (!self) return;
        if (event.type == "session") {
          // Session events other than a login are ignored without a toast, and the flag keeps a
          // repeated login from opening a second dialog.
          if (event.phase != "login" || std::exchange(*opened, true)) return;
          self->ctx_.social->showDialog("feed", params);
        } else if (event.type == "dialog") {
          // Completion alone is not taken as a post: the response must also contain "post_id". A
          // dialog that completes without it is tracked and shown as an error.
          if (event.didComplete && event.response.find("post_id") != std::string::npos) {
            self->track("facebookdialog_posted");
            self->status("status_posted");
            if (onDone) onDone();
          } else {
            self->track("facebookdialog_error");
            self->status("statuserror");
          }
        }
      });
}

// The service name selects the picture, so "email" loads t_shareclass/email.png. The caller can
// fill in message, file or func after this returns, since tapped reads them at the time of the
// tap.
std::shared_ptr<ShareImage> ShareHelpers::createShareImage(ShareImageSettings settings) {
  auto icon = std::make_shared<ShareImage>();
  icon->service = settings.service;
  icon->sizee = settings.size;
  icon->img = icon->insert(platform::Image::create("t_shareclass/" + settings.service + ".png",
                                                   platform::BaseFolder::Resource, settings.size,
                                                   settings.size));
  if (settings.tint) icon->img->setFillColor(*settings.tint);
  // The icon starts out fully transparent on Android.
  if (ctx_.isAndroid) icon->setAlpha(0.0);
  const std::weak_ptr<ShareHelpers> weak = weak_from_this();
  // The icon owns its touch handler, so a strong pointer captured there would form a cycle and the
  // icon would never be freed.
  const std::weak_ptr<ShareImage> weakIcon = icon;
  icon->setTouchHandler([weak, weakIcon, source = settings.source](platform::TouchEvent& event) {
    const auto self = weak.lock();
    const auto shown = weakIcon.lock();
    if (!self || !shown) return true;
    if (event.phase == platform::TouchPhase::Began) {
      shown->setScale(kPressedScale, kPressedScale);
    } else {
      // Every phase other than Began restores the normal size, but only Ended shares, so a
      // cancelled touch leaves the icon unscaled and sends nothing.
      shown->setScale(1.0, 1.0);
      if (event.phase == platform::TouchPhase::Ended) self->tapped(*shown, source);
    }
    return true;
  });
  return icon;
}

// The share event is tracked before func is looked at, so taps with a custom action are counted
// too. Any service other than "facebook" is handled as mail.
void ShareHelpers::tapped(ShareImage& icon, const std::string& source) {
  track("share");
  if (icon.func) {
    icon.func();
    return;
  }
  std::optional<ShareFile> file;
  if (icon.file) file = ShareFile{*icon.file, icon.basedir};
  if (icon.service == "facebook") {
    track("facebook");
    track("facebook_" + source);
    postToFacebook(icon.message, file, nullptr);
  } else {
    track("email" + source);
    track("email");
    sendEmail(icon.message, icon.subject, file);
  }
  // Runs as soon as the share has been started, without waiting for its outcome, and also when the
  // file was missing.
  if (icon.extraFunc) icon.extraFunc();
}

}  // namespace glyphtale
