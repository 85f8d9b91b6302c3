#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "foundation/menu_buttons.hpp"
#include "game/overlay_screen.hpp"
#include "platform/display/text.hpp"
#include "platform/widgets/scroll_view.hpp"

namespace glyphtale {

struct GameContext;
class FbHelper;

// The rank a posted score stands for: the highest rank whose threshold it reaches, 0 below the
// first one; a score that is not a whole number counts as 0.
int friendRank(const nlohmann::json& score, const std::vector<int>& rankLevels);

// One friend's row: picture, name, rank and score.
struct FriendRow {
  std::shared_ptr<platform::DisplayObject> picture;
  std::shared_ptr<platform::Text> name;
  std::shared_ptr<platform::Text> rank;
  std::shared_ptr<platform::Text> score;
};

// The friends' high scores over the game, with an invite button; the top bar's close button
// closes it.
class FriendsList : public OverlayScreen {
 public:
  FriendsList(GameContext& ctx, FbHelper& fb);

  std::shared_ptr<platform::ScrollView> list;
  std::shared_ptr<platform::Text> headline;
  std::vector<FriendRow> rows;
  std::shared_ptr<platform::DisplayObject> inviteText;
  std::shared_ptr<NiceBtn> inviteButton;

  void close() override;

 private:
  friend void openFriendsList(GameContext& ctx, FbHelper& fb, const nlohmann::json& entries);
  void build(const nlohmann::json& entries);
  FriendRow buildRow(const nlohmann::json& entry, double y);
  bool puzzleInFront() const;

  GameContext& ctx_;
  FbHelper& fb_;
};

// Builds the list from the score entries and opens it, unless another overlay is open.
void openFriendsList(GameContext& ctx, FbHelper& fb, const nlohmann::json& entries);

// `getUsersFriendsList`: asks for the friends' scores with their pictures, under the busy
// overlay, and opens the list when they arrive; a failed request opens nothing.
void getUsersFriendsList(GameContext& ctx, FbHelper& fb, const std::string& tag);

}  // namespace glyphtale
