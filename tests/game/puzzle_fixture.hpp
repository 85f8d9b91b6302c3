#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/app_fixture.hpp"
#include "foundation/save_store.hpp"
#include "game/puzzle/hint_bar.hpp"
#include "game/puzzle/keyboard_letters.hpp"
#include "game/puzzle/question_group.hpp"

namespace glyphtale::test_support {

// A puzzle screen on a started App, with a finger to play it and the time to let it move.
class PuzzleFixture : public AppFixture {
 protected:
  static constexpr double kFrameMs = 1000.0 / 60.0;
  // Long enough for every entry animation to end.
  static constexpr double kEntryMs = 4000.0;

  void SetUp() override { startGame(); }

  void startGame() { start(); }

  std::shared_ptr<QuestionGroup> open(QuestionGroupSettings settings) {
    screen = newQuestionGroup(app->gameContext(), std::move(settings));
    app->runtime.root()->insert(screen);
    return screen;
  }
  // A screen that has finished its entry animation.
  std::shared_ptr<QuestionGroup> openSettled(QuestionGroupSettings settings) {
    open(std::move(settings));
    run(kEntryMs);
    return screen;
  }

  void run(double ms) {
    for (double t = 0; t < ms; t += kFrameMs) app->runtime.step(kFrameMs);
  }

  void touch(platform::TouchPhase phase, double x, double y) {
    app->runtime.queueTouch({.phase = phase, .x = x, .y = y});
    app->runtime.step(kFrameMs);
  }
  void tap(const platform::DisplayObject& object) {
    const platform::Bounds box = object.contentBounds();
    const double x = (box.xMin + box.xMax) / 2;
    const double y = (box.yMin + box.yMax) / 2;
    touch(platform::TouchPhase::Began, x, y);
    touch(platform::TouchPhase::Ended, x, y);
  }

  // The first keyboard tile in reading order that shows the letter.
  std::shared_ptr<KeyboardTile> shownTile(const std::string& letter) const {
    for (const auto& tile : screen->kb->tiles) {
      if (tile->value == letter && !tile->isHidden && tile->alpha() > 0) return tile;
    }
    return nullptr;
  }
  // Taps the letters in turn on the keyboard.
  void type(const std::string& letters) {
    for (const std::string& letter : wordToArray(letters)) {
      const auto tile = shownTile(letter);
      ASSERT_NE(tile, nullptr) << "no tile shows " << letter;
      tap(*tile);
    }
  }
  void tapSlot(int number) { tap(*screen->wc->letters.at(number - 1)->childTile); }
  void tapHint(std::string_view type) { tap(*screen->hg->button(type)); }

  // The row as it stands, "_" for an empty slot, "*" before a locked tile.
  std::string row() const {
    std::string out;
    for (const auto& slot : screen->wc->letters) {
      if (slot->isEmpty) {
        out += "_";
        continue;
      }
      if (slot->childTile->locked) out += "*";
      out += slot->tileValue;
    }
    return out;
  }
  int hiddenTiles() const {
    return static_cast<int>(std::count_if(screen->kb->tiles.begin(), screen->kb->tiles.end(),
                                          [](const auto& t) { return t->isHidden; }));
  }

  // Design events with this id, and their values.
  std::vector<std::optional<double>> design(std::string_view id) const {
    std::vector<std::optional<double>> values;
    for (const auto& event : gameAnalytics->events) {
      if (event.id == id) values.push_back(event.value);
    }
    return values;
  }
  int usage(std::string_view name) const { return countOf(sessionAnalytics->events, name); }

  std::shared_ptr<QuestionGroup> screen;
};

}  // namespace glyphtale::test_support
