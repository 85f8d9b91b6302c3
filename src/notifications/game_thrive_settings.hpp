#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace SQLite {
class Database;
}

namespace glyphtale {

// A setting as read back: the texts "true" and "false" are booleans, the rest stays text.
using GameThriveValue = std::variant<bool, std::string>;

// The push client's settings in "GameThrive.db": one table of names and text values, mirrored in
// memory. A file that does not open or is no database is set aside (renamed with ".broken") and
// made anew, so the client starts whatever it finds.
class GameThriveSettings {
 public:
  explicit GameThriveSettings(std::filesystem::path path);
  ~GameThriveSettings();
  GameThriveSettings(const GameThriveSettings&) = delete;
  GameThriveSettings& operator=(const GameThriveSettings&) = delete;

  std::optional<GameThriveValue> get(std::string_view name) const;
  std::optional<std::string> text(std::string_view name) const;
  // Kept in memory even when the file cannot take it; false then.
  bool set(const std::string& name, const std::string& value);

 private:
  bool open();
  void readAll();

  std::filesystem::path path_;
  std::unique_ptr<SQLite::Database> db_;
  std::map<std::string, GameThriveValue, std::less<>> values_;
};

}  // namespace glyphtale
