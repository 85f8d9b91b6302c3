#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/group.hpp"

namespace glyphtale {

// The settings of `newQuestionGroup`: one puzzle of the played sequence.
struct QuestionGroupSettings {
  int number = 1;  // the position in the played sequence, from 1
  std::string word = "horse";
  std::string wordKey = "horse";  // the puzzle id
  std::vector<int> icons{1, 2, 3, 4, 5, 6};
  std::string letters = "abcdefghijklmnopqrstuvxyz";  // the fillers
  std::string category = "medium";
  int categoryLength = 100;
  int level = 1;  // the position the level-bonus rule reads
};

// Builds the puzzle screen, with its entry animation started, and gives it the step to the next
// screen; the caller inserts it into the category container and slides it in.
using NewQuestionGroup = std::function<std::shared_ptr<platform::Group>(
    const QuestionGroupSettings& settings, std::function<void()> nextQuestion)>;

}  // namespace glyphtale
