/*
 * Fetches friends' scores and shows them as a scrolling list over the game. getUsersFriendsList
 * puts up the loader and sends the request; a successful answer goes to openFriendsList, which
 * takes the loader down, turns away unusable input, adjusts the top bar and banner, then builds
 * and pushes the screen. build stacks the rows from a running y, one buildRow call per entry, and
 * places the invite text and button under the last one. close reads the game state again to put
 * the bar and banner back.
 */
#include "social/friends_list.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "ads/admob_ads.hpp"
#include "foundation/effects.hpp"
#include "foundation/fit_to_box.hpp"
#include "foundation/loader.hpp"
#include "foundation/share_texts.hpp"
#include "foundation/text_layout.hpp"
#include "game/game_context.hpp"
#include "game/script/game_script.hpp"
#include "game/top_bar/rank_values.hpp"
#include "game/top_bar/top_bar.hpp"
#include "platform/display/image.hpp"
#include "platform/display/image_probe.hpp"
#include "platform/display/shapes.hpp"
#include "social/fb_helper.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Color;
using platform::Text;

namespace {

constexpr double kPuzzleShift = 20.0;
constexpr double kHeadlineY = 120.0;
constexpr double kHeadlineMaxWidth = 224.0;
constexpr double kFirstRowY = 160.0;
constexpr double kRowStep = 70.0;
constexpr double kRowWidth = 240.0;
constexpr double kPictureSize = 50.0;
constexpr double kNameGap = 10.0;
constexpr double kNameMaxWidth = 140.0;
constexpr double kRankBelowName = 20.0;
constexpr double kScoreInset = 10.0;
constexpr double kScoreMaxWidth = 40.0;
constexpr double kDividerBelowRow = 35.0;
constexpr double kGap = 20.0;
constexpr double kNoFriendsTextY = 200.0;
constexpr double kInviteTextWidth = 260.0;
constexpr double kInviteTextMaxHeight = 320.0;
constexpr double kInviteButtonHeight = 60.0;
// Room to scroll the invite button clear of the screen's lower edge.
constexpr double kTailHeight = 200.0;
constexpr double kFadeInMs = 200.0;
constexpr Color kOwnName = Color::bytes(240, 90, 0);
constexpr Color kOtherName = Color::bytes(80, 80, 80);

// A string is read with get because dump would keep its JSON quotes. Null or another type gives an
// empty label.
std::string scoreText(const nlohmann::json& score) {
  if (score.is_string()) return score.get<std::string>();
  if (score.is_number()) return score.dump();
  return "";
}

std::string textField(const nlohmann::json& record, const char* key) {
  const auto found = record.find(key);
  return found != record.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

// An integer is read directly, while a string must be a whole number from first to last character.
// So "250" gives 250, -5 gives 0, 3000000000 is capped at 2147483647, and 12.5 or null leaves the
// starting 0.
int friendRank(const nlohmann::json& score, const std::vector<int>& rankLevels) {
  std::int64_t value = 0;
  if (score.is_number_integer()) {
    value = score.get<std::int64_t>();
  } else if (score.is_string()) {
    const std::string text = score.get<std::string>();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use and still reports success, so without
    // the end check "12a" would count as 12.
    if (error != std::errc{} || end != text.data() + text.size()) value = 0;
  }
  // The clamp runs in 64 bits before the cast, since narrowing first could turn a large score into
  // an unrelated int.
  const int position =
      static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
  return computeRankValues(position, position, rankLevels).currentRank;
}

FriendsList::FriendsList(GameContext& ctx, FbHelper& fb)
    : OverlayScreen(ctx.runtime), ctx_(ctx), fb_(fb) {}

bool FriendsList::puzzleInFront() const {
  return ctx_.state.currentSlideType == SlideType::Quiz;
}

// Meant to run once per list: rows are appended without clearing, and buildRow needs the scroll
// view made here.
void FriendsList::build(const nlohmann::json& entries) {
  const ScreenMetrics& m = ctx_.metrics;
  auto plate = insert(platform::Rect::create(m.sw, m.sh));
  plate->setPosition(m.cx, m.cy);
  plate->setFillColor(Color::gray(1.0));
  plate->setTouchHandler([](platform::TouchEvent&) { return true; });

  list = insert(platform::ScrollView::create(
      ctx_.runtime, {.top = puzzleInFront() ? kPuzzleShift : 0.0, .width = m.sw, .height = m.sh}));
  const auto& content = list->content();

  headline = content->insert(Text::create(ctx_.runtime.textMeasurer(),
                                          {.text = ctx_.lang.get("fb_friendshiscore_headline"),
                                           .font = ctx_.options.headlineFont,
                                           .size = 28,
                                           .color = Color::bytes(150, 150, 150)}));
  scaleToUniformBox(headline, kHeadlineMaxWidth);
  headline->setPosition(m.cx, kHeadlineY);

  double y = kFirstRowY;
  for (const auto& entry : entries) {
    // buildRow calls value() on the entry, which throws for anything but an object. A skipped
    // entry leaves y alone, so it makes no gap.
    if (!entry.is_object()) continue;
    rows.push_back(buildRow(entry, y));
    y += kRowStep;
  }

  // y is already one step past the last row. With two rows it is 300, so the last row is centred
  // at 230, its divider lies at 265 and the invite text starts at 285. With no rows this value
  // goes unused and the text starts at 200.
  const double lastRowBottom = y - kRowStep + kDividerBelowRow;
  inviteText = content->insert(autoWrappedText(
      ctx_.ui,
      {.text = ctx_.lang.get(rows.empty() ? "fb_invite_nofriends" : "fb_invite_morefriends"),
       .font = ctx_.options.appFont,
       .size = 24,
       .color = Color::gray(0.0, 0.4),
       .width = kInviteTextWidth,
       .lineHeight = 26}));
  double below = rows.empty() ? kNoFriendsTextY : lastRowBottom + kGap;
  // With no invite text, below stays where it is and the button moves up into the space.
  if (inviteText) {
    scaleToBox(inviteText, kInviteTextWidth, kInviteTextMaxHeight);
    inviteText->setAnchor(0.5, 0.0);
    inviteText->setPosition(m.cx, below);
    below += inviteText->contentBounds().height();
  }

  const std::string message =
      replaceMessage(ctx_.options, ctx_.lang, ctx_.lang.get("fb_invitemessage"));
  const std::string link = ctx_.options.fbUrl + "/" + ctx_.lang.language();
  // The button's callback holds copies of the message and link but only a reference to fb, so fb
  // must outlive the button.
  FbHelper& fb = fb_;
  inviteButton = content->insert(createNiceBtn(
      ctx_.ui,
      {.type = "facebook",
       .txt = ctx_.lang.get("fb_invitefriends_button"),
       .h = kInviteButtonHeight,
       .func = [&fb, message, link] { fb.openFeedDialog(message, link, "highscores", nullptr); },
       .scrollParent = list}));
  inviteButton->setPosition(m.cx, below + kGap + kInviteButtonHeight / 2.0);

  auto tail = content->insert(platform::Rect::create(m.sw, kTailHeight));
  tail->setAnchor(0.5, 0.0);
  tail->setPosition(m.cx, inviteButton->y() + kInviteButtonHeight / 2.0);
  tail->setAlpha(0.0);
}

// Lays out one row around the centre line y in a column 240 wide. Its left edge is cx - 120, so
// the picture is centred at cx - 95, name and rank start at cx - 60, and the score ends at cx +
// 110.
FriendRow FriendsList::buildRow(const nlohmann::json& entry, double y) {
  const ScreenMetrics& m = ctx_.metrics;
  const auto& content = list->content();
  // The default covers only an absent user. One present as null or text comes back unchanged,
  // hence the is_object checks; such a row still appears, with an empty name.
  const nlohmann::json user = entry.value("user", nlohmann::json::object());
  const bool own = user.is_object() && user.value("isTheCurrentUser", false);
  const double left = m.cx - kRowWidth / 2.0;
  FriendRow row;

  // Tries the friend's picture in the temporary folder, then the bundled placeholder, then a plain
  // gray square, so row.picture is set whichever files exist.
  const auto file = friendPictureFile(user.is_object() ? textField(user, "id") : "");
  const platform::ImageProbe& probe = ctx_.runtime.imageProbe();
  if (file && probe.probe(*file, BaseFolder::Temporary)) {
    row.picture = platform::Image::create(*file, BaseFolder::Temporary, kPictureSize, kPictureSize);
  } else if (probe.probe("images/emptyfb.png", BaseFolder::Resource)) {
    row.picture = platform::Image::create("images/emptyfb.png", BaseFolder::Resource, kPictureSize,
                                          kPictureSize);
  } else {
    auto square = platform::Rect::create(kPictureSize, kPictureSize);
    square->setFillColor(Color::gray(0.8));
    row.picture = square;
  }
  content->insert(row.picture);
  row.picture->setPosition(left + kPictureSize / 2.0, y);

  const auto headlineText = [&](const std::string& text, double size, Color color) {
    auto label = content->insert(Text::create(
        ctx_.runtime.textMeasurer(),
        {.text = text, .font = ctx_.options.headlineFont, .size = size, .color = color}));
    label->setAnchor(0.0, 0.5);
    return label;
  };
  const double textLeft = left + kPictureSize + kNameGap;
  const double nameY = y - kRankBelowName / 2.0;
  const std::string name = user.is_object() ? textField(user, "name") : "";
  // Inserted before the name so that the name is drawn over it, and fitted to the same width so
  // that the two match in size.
  auto shadow = headlineText(name, 24, Color::gray(0.0, 0.1));
  scaleToUniformBox(shadow, kNameMaxWidth);
  shadow->setPosition(textLeft + 1.0, nameY + 2.0);
  row.name = headlineText(name, 24, own ? kOwnName : kOtherName);
  scaleToUniformBox(row.name, kNameMaxWidth);
  row.name->setPosition(textLeft, nameY);

  // A missing score becomes null, which shows as a blank score while the rank label still appears,
  // for rank value 0.
  const nlohmann::json score = entry.value("score", nlohmann::json());
  row.rank = headlineText(
      ctx_.lang.get("bar_rank_" + std::to_string(friendRank(score, ctx_.options.rankLevels))), 19,
      Color::bytes(180, 180, 180));
  scaleToUniformBox(row.rank, kNameMaxWidth);
  row.rank->setPosition(textLeft, nameY + kRankBelowName);

  row.score = headlineText(scoreText(score), 24, Color::gray(0.0, 100.0 / 255.0));
  scaleToUniformBox(row.score, kScoreMaxWidth);
  row.score->setAnchor(1.0, 0.5);
  row.score->setPosition(left + kRowWidth - kScoreInset, y);

  // 35 is half the row step, so the line falls midway between two row centres. The fade starts
  // half a unit lower, at the line's bottom edge.
  auto divider = content->insert(platform::Rect::create(m.sw, 1.0));
  divider->setFillColor(Color::gray(0.0, 50.0 / 255.0));
  divider->setPosition(m.cx, y + kDividerBelowRow);
  auto fade = content->insert(
      platform::Image::create("images/mm_b_shadow.png", BaseFolder::Resource, m.sw, 12.0));
  fade->setAnchor(0.5, 0.0);
  fade->setPosition(m.cx, y + kDividerBelowRow + 0.5);
  fade->setAlpha(0.2);
  return row;
}

// The banner comes back only with a puzzle in front, and the rank bar only if the category is also
// arcade, the same test that hid it on opening.
void FriendsList::close() {
  ctx_.game->screens().pop(*this);
  TopBar& bar = ctx_.game->bar();
  bar.hideCloseButton();
  if (puzzleInFront()) {
    ctx_.banner.showAds();
    if (ctx_.state.currentCategory == "arcade") bar.showRankBar();
  }
}

void openFriendsList(GameContext& ctx, FbHelper& fb, const nlohmann::json& entries) {
  // Comes before the checks so that the loader goes away even when nothing opens.
  ctx.loader->hide();
  // An empty array passes and opens the list with the no-friends text. Null, which stands for an
  // answer without data, stops here.
  if (ctx.game == nullptr || !entries.is_array()) return;
  ScreenStack& screens = ctx.game->screens();
  // Checked before the bar and banner change, because a list that is not pushed would have no
  // close() to restore them.
  if (screens.hasOverlay()) return;

  auto list = std::make_shared<FriendsList>(ctx, fb);
  TopBar& bar = ctx.game->bar();
  bar.showCloseButton();
  ctx.banner.hideAds();
  if (list->puzzleInFront() && ctx.state.currentCategory == "arcade") bar.hideRankBar();
  list->build(entries);
  animateAlpha(ctx.ui, list, {.time = kFadeInMs});
  screens.push(list);
}

void getUsersFriendsList(GameContext& ctx, FbHelper& fb, const std::string& tag) {
  ctx.loader->show();
  if (ctx.device.isSimulator()) {
    const nlohmann::json placeholder = {{"user", {{"id", "1"}, {"name", "Friend"}}},
                                        {"score", 100}};
    openFriendsList(ctx, fb, nlohmann::json::array({placeholder, placeholder}));
  }
  // The listener keeps this pointer and a reference to ctx, so both objects must still exist when
  // the answer arrives.
  FbHelper* helper = &fb;
  fb.getFriendScores({.listener =
                          [&ctx, helper](const SocialResult& result) {
                            // openFriendsList is not reached on failure, so the loader has to be
                            // hidden here.
                            if (!result.success) {
                              ctx.loader->hide();
                              return;
                            }
                            openFriendsList(ctx, *helper,
                                            result.record.value("data", nlohmann::json()));
                          },
                      .downloadFriendPictures = true,
                      .id = tag.empty() ? "general" : tag});
}

}  // namespace glyphtale
