#pragma once

#include <memory>
#include <string>

#include "platform/anim/transitions.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"

namespace glyphtale {

class AnswerRow;
class QuestionGroup;

// A letter of the keyboard. Its origin is its centre; `homeY` is where it rests.
class KeyboardTile : public platform::Group {
 public:
  std::string value;
  bool isCorrect = false;
  // Used: transparent, and it takes no touches until it comes back.
  bool isHidden = false;
  int number = 0;  // reading order, from 1
  double homeY = 0.0;
  std::shared_ptr<platform::Image> img;
  std::shared_ptr<platform::Text> txt;
};

class PlacedTile;

// One place of the answer row, in the answer's order. Its origin is its centre.
class AnswerSlot : public platform::Group {
 public:
  std::string value;
  int number = 0;  // from 1
  bool isEmpty = true;
  // A separator's place: its frame is invisible and its locked tile stands from the start.
  bool isAlphaEmpty = false;
  // A reveal has placed its letter here.
  bool isUsedBySpecial = false;
  std::shared_ptr<PlacedTile> childTile;
  std::string tileValue;
  std::shared_ptr<platform::Image> frame;
};

// A tile standing on a slot: locked (a separator or a revealed letter) or typed by the player,
// who can take a typed one back. Its origin is its centre.
class PlacedTile : public platform::Group {
 public:
  static constexpr double kSize = 55.0;  // 48 x 1.15, rounded down

  std::string value;
  bool locked = false;
  std::weak_ptr<AnswerSlot> parentTile;
  // Empty for a separator, which came from no keyboard tile.
  std::weak_ptr<KeyboardTile> originalTile;
  std::shared_ptr<platform::Image> img;
  // Transparent until the row flashes.
  std::shared_ptr<platform::Image> green;
  std::shared_ptr<platform::Image> red;
  std::shared_ptr<platform::Text> txt;

  // Takes the tile off its slot; with true its keyboard tile comes back with a pop.
  void tileSelfRemover(bool showOriginal = false);

 private:
  friend class AnswerRow;
  std::weak_ptr<QuestionGroup> screen_;
};

}  // namespace glyphtale
