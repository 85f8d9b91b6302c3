#include "ads/remote_document.hpp"

#include <charconv>
#include <cmath>
#include <utility>
#include <variant>

#include "platform/json/json_codec.hpp"

namespace glyphtale {
namespace {

using nlohmann::json;

// The time of the last request as the preferences hold it: nothing when the entry is missing or
// empty; NaN when it is not a number.
std::optional<double> storedTime(const std::optional<PropertyValue>& value) {
  if (!value) return std::nullopt;
  if (const auto* number = std::get_if<double>(&*value)) return *number;
  const auto* text = std::get_if<std::string>(&*value);
  if (text == nullptr) return std::nan("");
  if (text->empty()) return std::nullopt;
  double parsed = 0.0;
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, parsed);
  if (error != std::errc() || stop != end) return std::nan("");
  return parsed;
}

// A document's version stamp: a text or a number; anything else counts as none.
std::optional<json> dateOf(const json& document) {
  if (!document.is_object()) return std::nullopt;
  const auto found = document.find("date");
  if (found == document.end() || !(found->is_string() || found->is_number())) return std::nullopt;
  return *found;
}

// The cached-list form compares dates as JSON values: equal only when both are missing or
// both are the same value, whatever its type.
std::optional<json> dateValue(const json& document) {
  if (!document.is_object()) return std::nullopt;
  const auto found = document.find("date");
  if (found == document.end()) return std::nullopt;
  return *found;
}

}  // namespace

RemoteDocument::RemoteDocument(RemoteDocumentContext context, RemoteDocumentSettings settings,
                               RemoteDocumentHooks hooks)
    : context_(std::move(context)),
      settings_(std::move(settings)),
      hooks_(std::move(hooks)),
      fileName_(context_.isAndroid ? settings_.androidFile : settings_.iosFile) {}

RemoteDocument::~RemoteDocument() {
  for (const platform::RequestId id : inFlight_) context_.runtime->web().cancel(id);
}

std::string RemoteDocument::url() const {
  return context_.serverRoot + "/" + fileName_;
}

void RemoteDocument::debugEvent(std::string_view event) const {
  context_.events->trackEvent(event, settings_.debugCategory);
}

void RemoteDocument::check() {
  if (isSwitchedOff()) {
    context_.propertyBag->setProperty(settings_.throttleKey, 0.0);
    return;
  }
  const double now = std::floor(context_.runtime->wallSeconds());
  if (isDue(now)) {
    debugEvent("rechecking");
    lastRequest_ = now;
    context_.propertyBag->setProperty(settings_.throttleKey, now);
    request();
    return;
  }
  debugEvent(settings_.tooSoonEvent);
  if (settings_.form == DocumentForm::CachedList) offline();
}

bool RemoteDocument::isSwitchedOff() {
  if (!settings_.switchKey) return false;
  const auto value = context_.propertyBag->getProperty(*settings_.switchKey);
  const auto* flag = value ? std::get_if<bool>(&*value) : nullptr;
  return flag != nullptr && !*flag;
}

bool RemoteDocument::isDue(double now) {
  const double last =
      storedTime(context_.propertyBag->getProperty(settings_.throttleKey)).value_or(lastRequest_);
  // A stamp that is not a number, or lies in the future (the clock was set back), must not stop
  // the checks for good.
  if (!std::isfinite(last) || last > now) return true;
  return last + settings_.intervalSeconds < now;
}

void RemoteDocument::request() {
  // Listeners run in a later step, never from inside request(), so the id is known by then.
  const auto id = std::make_shared<platform::RequestId>(0);
  *id = context_.runtime->request(
      url(), "GET",
      [this, id](const platform::WebResponse& answer) {
        inFlight_.erase(*id);
        takeAnswer(answer);
      },
      {.headers = {{"Cache-control", "no-cache"}}, .maxBodyBytes = settings_.maxBytes});
  inFlight_.insert(*id);
}

void RemoteDocument::takeAnswer(const platform::WebResponse& answer) {
  switch (settings_.form) {
    case DocumentForm::CachedList:
      cachedListAnswer(answer);
      break;
    case DocumentForm::ShowOnce:
      showOnceAnswer(answer);
      break;
    case DocumentForm::Plain:
      plainAnswer(answer);
      break;
  }
}

// The cached-list form.

void RemoteDocument::cachedListAnswer(const platform::WebResponse& answer) {
  if (answer.isError) {
    offline();
    return;
  }
  debugEvent("onlinefile");
  const auto fresh = decodeDocument(answer.response);
  if (!fresh || !isValid(*fresh)) {
    debugEvent("error_noCorrectNewFile");
    offline();
    return;
  }
  if (hooks_.admit && !hooks_.admit(*fresh)) return;
  const auto cachedText =
      context_.runtime->files().read(settings_.cacheFile, platform::BaseFolder::Documents);
  if (!cachedText) {
    debugEvent("noFileGetNewOne");
    accept(answer.response, *fresh);
    return;
  }
  const auto cached = decodeDocument(*cachedText);
  if (!cached) {
    debugEvent("noOldbutNewFile");
    accept(answer.response, *fresh);
    return;
  }
  if (dateValue(*cached) != dateValue(*fresh)) {
    debugEvent("notSameValueInFiles");
    accept(answer.response, *fresh);
    return;
  }
  debugEvent("sameValues");
  installFromCache();
}

void RemoteDocument::offline() {
  debugEvent("offlinefile");
  installFromCache();
}

// The cache is written first: the acceptance effects (flags cleared, a badge) follow only once
// it holds the document, so a cache that cannot be written cannot repeat them at every check.
void RemoteDocument::accept(const std::string& body, const json& document) {
  if (!context_.runtime->files().write(settings_.cacheFile, platform::BaseFolder::Documents,
                                       body)) {
    debugEvent("errorhandlingfile");
    return;
  }
  if (hooks_.accept) hooks_.accept(document);
  installFromCache();
}

void RemoteDocument::installFromCache() {
  const auto text =
      context_.runtime->files().read(settings_.cacheFile, platform::BaseFolder::Documents);
  if (!text) return;
  const auto document = decodeDocument(*text);
  if (!document || !isValid(*document)) {
    debugEvent(settings_.arrayErrorEvent);
    if (hooks_.installInvalid) hooks_.installInvalid();
    return;
  }
  if (hooks_.install) hooks_.install(*document);
}

std::optional<json> RemoteDocument::decodeDocument(std::string_view text) const {
  std::optional<json> decoded;
  if (text.size() <= settings_.maxBytes) decoded = platform::decodeJson(text);
  if (!decoded) debugEvent("jsonparserror");
  return decoded;
}

bool RemoteDocument::isValid(const json& document) const {
  if (!document.is_object()) return false;
  const auto found = document.find(settings_.listKey);
  return found != document.end() && found->is_array();
}

// The show-once and plain forms.

bool RemoteDocument::answered(const platform::WebResponse& answer) const {
  debugEvent(answer.isError ? "connectionerror" : "online");
  return !answer.isError;
}

std::optional<json> RemoteDocument::decodeAnswer(const std::string& body) const {
  auto document = context_.jsonFiles != nullptr ? context_.jsonFiles->getJson(body, true)
                                                : platform::decodeJson(body);
  if (!document) debugEvent("nocorrectnewfile");
  return document;
}

void RemoteDocument::showOnceAnswer(const platform::WebResponse& answer) {
  const auto repeat = [this] {
    if (hooks_.repeat) hooks_.repeat();
  };
  if (!answered(answer)) return;
  const auto document = decodeAnswer(answer.response);
  if (!document) {
    repeat();
    return;
  }
  const auto date = dateOf(*document);
  if (!date) {
    debugEvent("nodate");
    repeat();
    return;
  }
  const platform::Files& files = context_.runtime->files();
  const auto documents = platform::BaseFolder::Documents;
  if (!files.exists(settings_.stampFile, documents)) {
    // The very first check of an installation only stamps.
    if (!files.write(settings_.stampFile, documents, "first")) debugEvent("errorhandlingfile");
    return;
  }
  const std::string stamp = files.read(settings_.stampFile, documents).value_or("none");
  // Only a text date can equal the stamp; a number is new at every check.
  if (date->is_string() && date->get<std::string>() == stamp) {
    debugEvent("samedate");
    repeat();
    return;
  }
  const std::string dateText = date->is_string() ? date->get<std::string>() : date->dump();
  // Acting on a document whose date could not be kept would act on it again at every check.
  if (!files.write(settings_.stampFile, documents, dateText)) {
    debugEvent("errorhandlingfile");
    return;
  }
  if (hooks_.actOn) hooks_.actOn(*document, answer.response);
}

void RemoteDocument::plainAnswer(const platform::WebResponse& answer) {
  if (!answered(answer)) return;
  const auto document = decodeAnswer(answer.response);
  if (document && hooks_.received) hooks_.received(*document);
}

}  // namespace glyphtale
