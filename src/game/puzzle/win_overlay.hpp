#pragma once

#include <memory>

#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"

namespace glyphtale {

struct GameContext;
class NiceBtn;
class QuestionGroup;

// The overlay of a solved puzzle, drawn over the whole screen: a new rank or praise with the
// answer, the bonus line, and the Next button.
class WinGroup : public platform::Group {
 public:
  std::shared_ptr<platform::Rect> plate;
  // The rank's name on a rank-up, else the praise headline.
  std::shared_ptr<platform::Group> headline;
  std::shared_ptr<platform::Group> answerTiles;  // none on a rank-up
  std::shared_ptr<platform::Group> bonusLine;    // none when there is nothing to say
  std::shared_ptr<NiceBtn> nextBtn;
};

// Builds the overlay for the screen's solved puzzle, as `won` decided it.
std::shared_ptr<WinGroup> createWinGroup(GameContext& ctx, QuestionGroup& screen);

// The notice shown before the first social post: an opaque plate with one button that starts
// the posts. Nothing is posted before it is pressed.
std::shared_ptr<platform::Group> createPostingNotice(GameContext& ctx,
                                                     const std::weak_ptr<QuestionGroup>& screen);

// The social posts of a win, each on its own timer.
void startSocialPosts(GameContext& ctx, int number, bool willRankUp);

}  // namespace glyphtale
