#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/question_settings.hpp"
#include "game/puzzle/answer_row.hpp"
#include "game/puzzle/keyboard.hpp"
#include "game/puzzle/level_bonus.hpp"
#include "game/puzzle/puzzle_tiles.hpp"
#include "game/screens/screen.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"

namespace glyphtale {

struct GameContext;
class HintBar;
class VideoButton;
class WinGroup;

// The screen on which one puzzle is played: the emoji plate, the answer row, the hint bar, the
// video button and the keyboard, and, once solved, the win overlay. It owns all of them.
class QuestionGroup : public Screen {
 public:
  // The pace of the entry animation.
  static constexpr double kEntryDelay = 800.0;
  static constexpr double kEntryTime = 600.0;

  explicit QuestionGroup(GameContext& ctx);

  QuestionGroupSettings settings;
  std::vector<std::shared_ptr<platform::Image>> emojiImages;
  std::string wordNoSpace;
  // The keyboard's characters, in reading order.
  std::vector<std::string> letters;
  std::vector<std::string> wordArray;
  bool willRankUp = false;
  bool categoryIsComplete = false;
  // False once the answer is found: nothing on the screen reacts any more.
  bool canPressButtons = false;
  // False while the answer row is full.
  bool canAddLetters = true;
  std::string currentWord;
  int wrongAmounts = 0;

  std::shared_ptr<platform::Group> imgG;
  std::shared_ptr<AnswerRow> wc;
  std::shared_ptr<HintBar> hg;
  std::shared_ptr<VideoButton> vungleBtn;
  std::shared_ptr<platform::Image> spinner;
  std::shared_ptr<Keyboard> kb;
  std::shared_ptr<WinGroup> winGroup;

  // Steps the category container to the screen of the saved position; set by the container.
  std::function<void()> nextQuestion{};

  // Decided when the answer is found.
  bool isLevelUp = false;
  bool isLevelBonus = false;
  int levelBonusStep = 0;
  int nextLevel = 0;
  BonusLine bonusLine{};

  // Hides the keyboard tile (if any) and puts the character on the answer row, then checks it.
  void inputLetter(const std::string& character, const std::shared_ptr<KeyboardTile>& tile,
                   std::optional<int> slotNumber = std::nullopt);
  // The full-row check.
  void checkIfDone();
  void wrong();
  void won();
  void showWinGroup();
  // A short flash of the text over the answer row.
  void showWord(std::string_view text);
  void animateIn();
  void animateOut();

  GameContext& ctx() const { return *ctx_; }
  // Whether this screen is the one in front (on the stage, not sliding out or gone).
  bool isInFront() const;

 private:
  friend class PlacedTile;
  friend std::shared_ptr<QuestionGroup> newQuestionGroup(GameContext& ctx,
                                                         QuestionGroupSettings settings);

  void takeOff(PlacedTile& tile, bool showOriginal);
  void flashRow(bool green);
  void design(const std::string& eventId, std::optional<double> value) const;

  GameContext* ctx_;
};

// Builds the screen for one puzzle and starts its entry animation; the caller puts it in place.
std::shared_ptr<QuestionGroup> newQuestionGroup(GameContext& ctx,
                                                QuestionGroupSettings settings = {});

}  // namespace glyphtale
