/*
 * Reads the more-apps document and keeps the one in force. The free functions turn its JSON into
 * the headline, caption, featured app, entries and banner for one reading, falling back from the
 * language's own keys to general ones. MoreAppsList hands hooks to its remote document: admit()
 * refuses a list that is not for this app, accept() drops outdated pictures, and the install hook
 * stores the list and then calls fill_.
 */
#include "promotion/more_apps_list.hpp"

#include <cmath>

#include "ads/remote_lookup.hpp"
#include "platform/files/file_names.hpp"
#include "platform/native/url_opener.hpp"
#include "promotion/app_list.hpp"
#include "promotion/single_byte_text.hpp"

namespace glyphtale {

using nlohmann::json;

namespace {

constexpr double kDefaultBannerHeight = 200.0;
constexpr double kPortraitBannerFactor = 0.75;

// The first link of the chain that may be opened.
std::optional<std::string> firstLink(const json& list, const KeyChain& chain) {
  // A link that cannot be opened is passed over like a missing one, so a later key can still
  // supply a good one.
  for (const std::string& key : chain) {
    const auto link = firstString(list, {key});
    if (link && platform::isOpenableUrl(*link)) return link;
  }
  return std::nullopt;
}

double bannerHeight(const json& list, bool isPortrait) {
  double height = kDefaultBannerHeight;
  const auto found = list.find("bannerheight");
  // Only a positive JSON number counts; a height written as text, such as "300", leaves the
  // default.
  if (found != list.end() && found->is_number() && found->get<double>() > 0.0) {
    height = found->get<double>();
  }
  // In portrait the default 200 becomes 150.
  return isPortrait ? std::floor(height * kPortraitBannerFactor) : height;
}

}  // namespace

std::string moreAppsText(const MoreAppsReading& reading, std::string text) {
  return reading.isAndroid ? toSingleByteText(text) : text;
}

std::string moreAppsHeadline(const json& list, const MoreAppsReading& reading) {
  std::string headline = listText(list, "headline", reading.language, "More apps from Tovrane!");
  constexpr std::string_view kName = "TOVRANE!";
  // The search goes on at the same index, as erasing moves the rest of the text there. It minds
  // upper and lower case, so the mixed-case fallback headline keeps its name.
  for (auto at = headline.find(kName); at != std::string::npos; at = headline.find(kName, at)) {
    headline.erase(at, kName.size());
  }
  return moreAppsText(reading, std::move(headline));
}

std::string moreAppsCaption(const json& list, const MoreAppsReading& reading) {
  return moreAppsText(reading, listText(list, "icontext", reading.language, "More apps!"));
}

std::string featuredKey(const json& list, const MoreAppsReading& reading,
                        platform::Random& random) {
  const std::string code = "featured_" + reading.appCode;
  // From the narrowest key to the widest: for the code "x" and the language "de" these are
  // "featured_x_de", "featured_x" and "featured".
  if (auto key = firstString(list, {code + "_" + reading.language, code, "featured"})) return *key;
  const std::vector<std::string> order = displayOrder(list, {"order"});
  // Must come before the draw, as an empty order would give it an upper bound of -1.
  if (order.empty()) return "none";
  // With five keys the draw runs from 0 to 4.
  return order[static_cast<std::size_t>(random.randomInt(0, static_cast<int>(order.size()) - 1))];
}

std::vector<MoreAppsEntry> moreAppsEntries(const json& list, const MoreAppsReading& reading) {
  std::vector<MoreAppsEntry> entries;
  for (const std::string& key : displayOrder(list, moreAppsChain(reading.language))) {
    const json* entry = appEntry(list, key);
    // A key without an entry, or an entry without a link for this platform, is left out, so the
    // result can be shorter than the order or empty.
    if (entry == nullptr) continue;
    auto link = moreAppsLink(*entry, reading.language, reading.isAndroid);
    if (!link) continue;
    // The entry is kept as a pointer and not copied, so the list must outlive the returned
    // entries.
    entries.push_back({.key = key,
                       .name = moreAppsText(reading, listText(*entry, "name", reading.language,
                                                              "Download this app!")),
                       .link = std::move(*link),
                       .entry = entry});
  }
  return entries;
}

std::optional<MoreAppsBanner> moreAppsBanner(const json& list, const MoreAppsReading& reading) {
  const std::string& lang = reading.language;
  const std::string banner = reading.isAndroid ? "banner_android_" : "banner_";
  const std::string bannerLink = reading.isAndroid ? "bannerlink_android_" : "bannerlink_";
  const auto id = firstString(list, {"bannerid"});
  // An English banner is required even when the reading's language has its own, as it is the
  // fallback for both address and file name.
  if (!id || !firstString(list, {banner + "en"})) return std::nullopt;

  KeyChain addresses{banner + lang, banner + "en"};
  KeyChain links{bannerLink + lang, bannerLink + "en"};
  // A missing "bannerfeatured" is an empty optional, which equals no code.
  if (firstString(list, {"bannerfeatured"}) == reading.appCode) {
    const std::string extra = reading.isAndroid ? "extrabanner_android_" : "extrabanner_";
    const std::string extraLink =
        reading.isAndroid ? "extrabannerlink_android_" : "extrabannerlink_";
    // The per-language extra banner has one key on both platforms.
    addresses.insert(addresses.begin(), {"extrabanner_" + lang, extra + "en"});
    // Put in front, so they win over the ordinary links. Off Android and for "de" the order is
    // "extrabannerlink_de", "extrabannerlink_en", "bannerlink_de", "bannerlink_en".
    links.insert(links.begin(), {extraLink + lang, extraLink + "en"});
  }
  // The file is named after the language only when that has its own banner: the id "b1" with "de"
  // gives "b1_de.jpg", otherwise "b1_en.jpg".
  const std::string code = firstString(list, {banner + lang}) ? lang : "en";
  std::string file = *id + "_" + code + ".jpg";
  const auto address = firstString(list, addresses);
  // The id comes from the document, so the name made from it is checked before it is used as a
  // file.
  if (!address || !platform::isSafeFileName(file)) return std::nullopt;
  return MoreAppsBanner{.file = std::move(file),
                        .address = *address,
                        .link = firstLink(list, links).value_or(reading.defaultLink),
                        .height = bannerHeight(list, reading.isPortrait)};
}

RemoteDocumentSettings MoreAppsList::documentSettings() {
  return {.iosFile = "ma.txt",
          .androidFile = "ma_android.txt",
          .throttleKey = "laststart",
          .intervalSeconds = 60.0,
          .switchKey = "moreapps",
          .debugCategory = "moreappsdebug",
          .tooSoonEvent = "notrechecking",
          .form = DocumentForm::CachedList,
          .cacheFile = "m.cfg",
          .listKey = "order",
          .arrayErrorEvent = "arrayerror_setupmenu"};
}

MoreAppsList::MoreAppsList(const AppListContext& context, std::function<void()> fill)
    : context_(context),
      fill_(std::move(fill)),
      document_(context.document, documentSettings(),
                {.accept = [this](const json& list) { accept(list); },
                 .install =
                     [this](const json& list) {
                       // Stored before fill_ runs, because the fill reads the list in force.
                       // Assigning also replaces the old document, so pointers into that one must
                       // not be kept.
                       inForce_ = list;
                       if (fill_) fill_();
                     },
                 .installInvalid = [this] { inForce_.reset(); },
                 .admit = [this](const json& list) { return admit(list); }}) {}

bool MoreAppsList::isSwitchedOff() const {
  // The keys come from the document's own settings, so this test and the document look at the same
  // stored properties.
  const RemoteDocumentSettings& settings = document_.settings();
  return listSwitchedOff(*context_.document.propertyBag, *settings.switchKey, settings.throttleKey);
}

// Refusing a list leaves a debug event behind, so the reason can be seen.
bool MoreAppsList::admit(const json& list) {
  if (isActivatedFor(list, context_.ui->options->tovraneID)) return true;
  document_.debugEvent("error_deActivatedApp");
  return false;
}

void MoreAppsList::accept(const json& list) {
  if (isTrueText(list, "shouldupdateicons")) {
    // Indexing a constant JSON object needs the key to be there, so "order" must be present by
    // now. Keys that give no file name are skipped.
    for (const std::string& key : stringItems(list["order"])) {
      if (const auto file = AppPictures::iconFile(key)) context_.pictures->forget(*file);
    }
  }
  const auto id = firstString(list, {"bannerid"});
  // Stands after the icons, so a list without a banner can still renew those.
  if (!isTrueText(list, "shouldupdatebanner") || !id) return;
  // Banner files are kept per language, so the names of all listed languages are forgotten, not
  // just the current one. They are built the same way as in moreAppsBanner(), and the two must
  // stay alike.
  for (const std::string& code : context_.ui->lang->getList()) {
    context_.pictures->forget(*id + "_" + code + ".jpg");
  }
}

}  // namespace glyphtale
