#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/text_case.hpp"
#include "foundation/text_tables.hpp"
#include "game/content/content_catalogue.hpp"
#include "platform/files/file_io.hpp"
#include "platform/text/utf8.hpp"
#include "support/kept_screens.hpp"
#include "support/program_environment.hpp"
#include "support/temp_folder.hpp"

// The game played end to end through the program, headless, by its script driver. Each look at
// the screen runs the script from the start with a dump at its end: on the same clock the game
// plays the same way every time, so the dump shows where the script has got to.
namespace glyphtale {
namespace {

using Json = nlohmann::ordered_json;

struct Point {
  double x = 0.0;
  double y = 0.0;
};

Point centreOf(const Json& node) {
  return {node["x"].get<double>() + node["width"].get<double>() / 2,
          node["y"].get<double>() + node["height"].get<double>() / 2};
}

// Seen by a person: visible, not transparent, and not one of the tiny warm-up pictures.
bool shown(const Json& node) {
  return node["visible"].get<bool>() && node["alpha"].get<double>() > 0 &&
         node["width"].get<double>() > 4;
}

// Calls `visit` on every node, children after their group.
template <class Visit>
void walk(const Json& node, const Visit& visit) {
  if (node.contains("children")) {
    for (const Json& child : node["children"]) walk(child, visit);
  }
  visit(node);
}

// A group whose first child is one of these pictures, with the text it carries.
struct Tile {
  Point at;
  std::string text;
  bool shown = false;
};
std::vector<Tile> tilesOf(const Json& root, const std::vector<std::string>& pictures) {
  std::vector<Tile> tiles;
  walk(root, [&](const Json& node) {
    if (node["type"] != "group" || node["children"].empty()) return;
    const Json& first = node["children"][0];
    if (!first.contains("image") ||
        std::find(pictures.begin(), pictures.end(), first["image"]) == pictures.end()) {
      return;
    }
    Tile tile{.at = centreOf(node), .text = {}, .shown = shown(node)};
    for (const Json& child : node["children"]) {
      if (child.contains("text")) tile.text = child["text"];
    }
    tiles.push_back(tile);
  });
  return tiles;
}

std::vector<Point> imagesOf(const Json& root, const std::string& picture) {
  std::vector<Point> found;
  walk(root, [&](const Json& node) {
    if (node.contains("image") && node["image"] == picture && shown(node)) {
      found.push_back(centreOf(node));
    }
  });
  return found;
}

class Player {
 public:
  explicit Player(std::filesystem::path folder) : folder_(std::move(folder)) {}

  void add(const std::string& line) { lines_.push_back(line); }
  void tap(Point p) { add("tap " + std::to_string(p.x) + " " + std::to_string(p.y)); }

  // Runs the script so far on the documents as this start found them, and reads the screen at
  // its end.
  Json look(double epoch) {
    const auto script = folder_ / "script.txt";
    const auto dump = folder_ / "screen.json";
    std::string text;
    for (const std::string& line : lines_) text += line + "\n";
    text += "dump " + dump.string() + "\nquit\n";
    EXPECT_TRUE(platform::writeFileAtomically(script, text));
    std::filesystem::remove(dump);
    std::filesystem::remove_all(documents());
    if (std::filesystem::exists(atStart())) {
      std::filesystem::copy(atStart(), documents(), std::filesystem::copy_options::recursive);
    }
    const std::string command = std::string(test_support::kLocalServicesOnly) +
                                "LC_ALL=en_US.UTF-8 " + std::string(GLYPHTALE_BINARY) +
                                " --headless --epoch " + std::to_string(epoch) + " --documents '" +
                                documents().string() + "' --script '" + script.string() + "' >'" +
                                (folder_ / "console.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << text << platform::readWholeFile(folder_ / "console.txt").value_or("");
    const auto read = platform::readWholeFile(dump);
    return read ? Json::parse(*read, nullptr, false) : Json::object();
  }
  // A new start of the program on the documents the last look left.
  void restart() {
    std::filesystem::remove_all(atStart());
    std::filesystem::copy(documents(), atStart(), std::filesystem::copy_options::recursive);
    lines_.clear();
  }

 private:
  std::filesystem::path documents() const { return folder_ / "documents"; }
  std::filesystem::path atStart() const { return folder_ / "documents-at-start"; }

  std::filesystem::path folder_;
  std::vector<std::string> lines_;
};

class PuzzleEndToEnd : public ::testing::Test {
 protected:
  static constexpr double kEpoch = 1'700'000'000.0;
  const std::vector<std::string> kKeyboard{"images/tile_white.png", "images/tile_white2.png"};

  // The English puzzle whose pictures the plate shows.
  std::string answerOn(const Json& screen) const {
    std::vector<int> icons;
    walk(screen, [&](const Json& node) {
      if (!node.contains("image") || !shown(node)) return;
      const std::string file = node["image"];
      const std::string prefix = "content/arcade/";
      if (file.rfind(prefix, 0) == 0) {
        icons.push_back(std::stoi(file.substr(prefix.size())));
      }
    });
    // Each picture stands over its own shadow.
    std::vector<int> pictures;
    for (std::size_t i = 1; i < icons.size(); i += 2) pictures.push_back(icons[i]);
    for (const auto& [id, entry] : catalogue.contentNames.at("en")) {
      if (entry.icons == pictures) return entry.word;
    }
    ADD_FAILURE() << "no puzzle shows these pictures";
    return {};
  }

  // The id the dump gives the puzzle screen in front, which scripts read instead of the pictures.
  static std::string puzzleIdOn(const Json& screen) {
    std::string id;
    walk(screen, [&](const Json& node) {
      if (node.value("name", "") == "puzzle" && shown(node)) id = node.value("id", "");
    });
    return id;
  }

  // Taps, on the keyboard of the screen seen last, the letters in turn.
  void type(const Json& screen, const std::vector<std::string>& letters) {
    std::vector<Tile> tiles = tilesOf(screen, kKeyboard);
    for (const std::string& letter : letters) {
      const auto tile = std::find_if(tiles.begin(), tiles.end(), [&](const Tile& t) {
        return t.shown && t.text == makeUppercase(letter);
      });
      ASSERT_NE(tile, tiles.end()) << "no tile shows " << letter;
      player.tap(tile->at);
      tile->shown = false;
    }
  }
  static std::vector<std::string> lettersOf(const std::string& answer) {
    std::vector<std::string> letters;
    for (const std::string& c : platform::utf8::characters(answer)) {
      if (c != " " && c != "-" && c != "'") letters.push_back(c);
    }
    return letters;
  }
  void nextPuzzle() {
    player.add("wait 3500");
    player.add("tapText \"" + next + "\"");
    player.add("wait 4500");
  }
  void keepScreen(const std::string& name) {
    shots.push_back(name);
    player.add("screenshot " + (temp.path() / (name + ".png")).string());
  }

  test_support::TempFolder temp;
  Player player{temp.path()};
  ContentCatalogue catalogue = loadContentCatalogue().catalogue;
  TextTable english = builtInTextTables().at("en");
  std::string play = english.at("main_btn_play");
  std::string next = english.at("win_nextwordbutton");
  std::vector<std::string> shots;
};

TEST_F(PuzzleEndToEnd, ThreePuzzlesWithAHintEachAndThePositionStaysAfterARestart) {
  player.add("wait 1500");
  player.add("tapText \"" + play + "\"");
  player.add("wait 4500");

  // The first puzzle, typed as it stands; the win overlay.
  Json screen = player.look(kEpoch);
  ASSERT_FALSE(screen.is_discarded());
  keepScreen("puzzle-fresh");
  std::string answer = answerOn(screen);
  const std::string id = puzzleIdOn(screen);
  ASSERT_TRUE(catalogue.contentNames.at("en").contains(id)) << "puzzle id \"" << id << "\"";
  EXPECT_EQ(catalogue.contentNames.at("en").at(id).word, answer);
  type(screen, lettersOf(answer));
  player.add("wait 3000");
  keepScreen("puzzle-win");
  nextPuzzle();

  // The second: one reveal first, then the letters it left.
  screen = player.look(kEpoch);
  answer = answerOn(screen);
  const auto reveal = imagesOf(screen, "images/hint_reveal.png");
  ASSERT_EQ(reveal.size(), 1u);
  player.tap(reveal[0]);
  screen = player.look(kEpoch);
  const auto locked = tilesOf(screen, {"images/tile_green.png"});
  std::vector<std::string> letters = lettersOf(answer);
  std::string revealed;
  for (const Tile& t : locked) {
    if (t.text != " " && t.text != "-" && t.text != "'") revealed = t.text;
  }
  // The reveal took the first place of its letter.
  const auto taken = std::find_if(letters.begin(), letters.end(), [&](const std::string& l) {
    return makeUppercase(l) == revealed;
  });
  ASSERT_NE(taken, letters.end()) << revealed;
  letters.erase(taken);
  type(screen, letters);
  nextPuzzle();

  // The third: a bomb, a wrong row, every typed tile taken back, then the answer.
  screen = player.look(kEpoch);
  answer = answerOn(screen);
  const auto bomb = imagesOf(screen, "images/hint_bomb.png");
  ASSERT_EQ(bomb.size(), 1u);
  player.tap(bomb[0]);
  player.add("wait 500");
  screen = player.look(kEpoch);
  letters = lettersOf(answer);
  const std::vector<Tile> keyboard = tilesOf(screen, kKeyboard);
  const auto wrongBefore = static_cast<long>(keyboard.size() - letters.size());
  EXPECT_EQ(std::count_if(keyboard.begin(), keyboard.end(), [](const Tile& t) { return t.shown; }),
            static_cast<long>(keyboard.size()) - std::min(5L, wrongBefore));
  std::vector<std::string> wrong = letters;
  std::rotate(wrong.begin(), wrong.begin() + 1, wrong.end());
  ASSERT_NE(wrong, letters);
  type(screen, wrong);
  // While the red runs along the whole row.
  player.add("wait " + std::to_string(40 * platform::utf8::length(answer) + 30));
  keepScreen("puzzle-wrong");
  player.add("wait 1500");
  screen = player.look(kEpoch);
  for (const Tile& placed : tilesOf(screen, {"images/tile_white3.png"})) {
    if (placed.shown) player.tap(placed.at);
  }
  player.add("wait 600");
  screen = player.look(kEpoch);
  type(screen, letters);
  nextPuzzle();
  screen = player.look(kEpoch);
  EXPECT_NE(answerOn(screen), "");

  // After a restart, later that day, the saved position is the fourth puzzle.
  player.restart();
  player.add("wait 1500");
  player.add("tapText \"" + play + "\"");
  player.add("wait 4500");
  screen = player.look(kEpoch + 3600);
  const std::string level = makeUppercase(english.at("bar_level") + "  4");
  int levelShown = 0;
  walk(screen, [&](const Json& node) {
    levelShown += node.contains("text") && shown(node) && node["text"] == level;
  });
  EXPECT_EQ(levelShown, 1) << level;
  std::vector<std::string> labels;
  for (const Tile& t : tilesOf(screen, {"images/hint_reveal.png", "images/hint_bomb.png"})) {
    labels.push_back(t.text);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"2", "2"}));

  for (const std::string& name : shots) test_support::keepScreenshot(temp.path() / (name + ".png"));
}

}  // namespace
}  // namespace glyphtale
