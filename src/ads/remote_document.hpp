#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "foundation/json_files.hpp"
#include "foundation/property_bag.hpp"
#include "foundation/usage_events.hpp"
#include "platform/net/web_request.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale {

// How a remote document is used once it arrives.
enum class DocumentForm {
  // The last good document is cached and put in force at every check, answer or not.
  CachedList,
  // A date stamp records the last document acted on; a new date is acted on once.
  ShowOnce,
  // The decoded answer goes to the module; nothing is kept.
  Plain,
};

inline constexpr std::size_t kDefaultMaxDocumentBytes = 256 * 1024;

// One document of the content server, as its module configures it.
struct RemoteDocumentSettings {
  std::string iosFile{};
  std::string androidFile{};
  // The preferences key of the time of the last request, and the least time between two.
  std::string throttleKey{};
  double intervalSeconds = 10.0;
  // A preferences key that turns the document off when it reads false.
  std::optional<std::string> switchKey{};
  std::string debugCategory{};
  std::string tooSoonEvent{};
  DocumentForm form = DocumentForm::CachedList;
  // Cached-list form: the cache file in the documents folder, the list every valid document
  // holds, and the event of a cache that holds no valid document at install.
  std::string cacheFile{};
  std::string listKey{};
  std::string arrayErrorEvent{};
  // Show-once form: the file of the date stamp in the documents folder.
  std::string stampFile{};
  // A larger answer counts as a failed request, a larger cache file as one that does not decode.
  std::size_t maxBytes = kDefaultMaxDocumentBytes;
};

// What a module does with what arrives; only the hooks of its form are called.
struct RemoteDocumentHooks {
  // Cached-list form. `accept`: the acceptance step of a new document, run only once the cache
  // holds it. `install`: a valid document from the cache goes live. `installInvalid`: the cache
  // holds no valid document (for modules that then put nothing in force).
  std::function<void(const nlohmann::json& document)> accept{};
  std::function<void(const nlohmann::json& document)> install{};
  std::function<void()> installInvalid{};
  // Cached-list form, optional: a valid new answer that returns false here is dropped before
  // it is compared with the cache; nothing is cached or installed.
  std::function<bool(const nlohmann::json& document)> admit{};
  // Show-once form: a document with a new date (already stamped) and its body as received; and
  // the repeat step after an unchanged, dateless or undecodable document.
  std::function<void(const nlohmann::json& document, const std::string& body)> actOn{};
  std::function<void()> repeat{};
  // Plain form: the decoded answer.
  std::function<void(const nlohmann::json& document)> received{};
};

// What the protocol works with.
struct RemoteDocumentContext {
  platform::Runtime* runtime = nullptr;
  PropertyBag* propertyBag = nullptr;
  const UsageEvents* events = nullptr;
  const JsonFiles* jsonFiles = nullptr;
  // The content server's root; the file name is appended to it after a "/".
  std::string serverRoot{};
  bool isAndroid = false;
};

// The one protocol of the remote documents: the switch, the throttle (stamped before the
// request, so a failed request counts), a GET with "Cache-control: no-cache", the decode, and
// then the document's form. Every step that goes wrong is reported only as a debug usage event
// in the document's category; the game goes on with what it had.
class RemoteDocument {
 public:
  RemoteDocument(RemoteDocumentContext context, RemoteDocumentSettings settings,
                 RemoteDocumentHooks hooks);
  // A request still in flight is cancelled; its answer never arrives.
  ~RemoteDocument();
  RemoteDocument(const RemoteDocument&) = delete;
  RemoteDocument& operator=(const RemoteDocument&) = delete;

  // One check of the document.
  void check();
  // What a check does with the answer to its request.
  void takeAnswer(const platform::WebResponse& answer);
  // Cached-list form: puts the cached document in force (nothing when there is none).
  void installFromCache();

  void debugEvent(std::string_view event) const;
  // The document's file on the server, chosen by platform.
  const std::string& fileName() const { return fileName_; }
  std::string url() const;
  // The time of the last request in memory, whole seconds; 0 before the first.
  double lastRequest() const { return lastRequest_; }
  const RemoteDocumentSettings& settings() const { return settings_; }

 private:
  bool isSwitchedOff();
  bool isDue(double now);
  void request();
  void cachedListAnswer(const platform::WebResponse& answer);
  void showOnceAnswer(const platform::WebResponse& answer);
  void plainAnswer(const platform::WebResponse& answer);
  void offline();
  void accept(const std::string& body, const nlohmann::json& document);
  // The cached-list decode: JSON no larger than the cap, or nothing (and "jsonparserror").
  std::optional<nlohmann::json> decodeDocument(std::string_view text) const;
  bool isValid(const nlohmann::json& document) const;
  // The show-once and plain forms: "online", or "connectionerror" and false.
  bool answered(const platform::WebResponse& answer) const;
  // getJson; "nocorrectnewfile" when the body does not decode.
  std::optional<nlohmann::json> decodeAnswer(const std::string& body) const;

  RemoteDocumentContext context_;
  RemoteDocumentSettings settings_;
  RemoteDocumentHooks hooks_;
  std::string fileName_;
  double lastRequest_ = 0.0;
  std::set<platform::RequestId> inFlight_;
};

}  // namespace glyphtale
