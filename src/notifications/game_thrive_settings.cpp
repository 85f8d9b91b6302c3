/*
 * Keeps named texts in a SQLite table with a map in front of it. The constructor opens the file
 * and loads the rows; after that reads come from the map alone, and set changes the map first and
 * the table second. Database errors are caught here, so callers see a missing value or false
 * instead of an exception.
 */
#include "notifications/game_thrive_settings.hpp"

#include <SQLiteCpp/SQLiteCpp.h>

#include <system_error>
#include <utility>

namespace glyphtale {
namespace {

// The match is exact: "True" or "1" stays text.
GameThriveValue valueOf(std::string text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return text;
}

}  // namespace

GameThriveSettings::GameThriveSettings(std::filesystem::path path) : path_(std::move(path)) {
  if (!open()) {
    std::error_code error;
    // The error code form does not throw. If the second open fails too, the settings live in
    // memory only.
    std::filesystem::rename(path_, path_.string() + ".broken", error);
    if (!open()) db_.reset();
  }
  if (db_) readAll();
}

// Defined here because the header only declares SQLite::Database, and destroying the unique_ptr
// needs the full type.
GameThriveSettings::~GameThriveSettings() = default;

// Reading the schema is what tells a database from another file.
bool GameThriveSettings::open() {
  try {
    db_ = std::make_unique<SQLite::Database>(path_.string(),
                                             SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db_->exec(
        "CREATE TABLE IF NOT EXISTS GameThriveSettings (id INTEGER PRIMARY KEY, name TEXT, value "
        "TEXT)");
    // INSERT OR REPLACE in set depends on this index; without it each call would add another row
    // for the same name.
    db_->exec("CREATE UNIQUE INDEX IF NOT EXISTS settings_name ON GameThriveSettings (name)");
    return true;
  } catch (const std::exception&) {
    db_.reset();
    return false;
  }
}

void GameThriveSettings::readAll() {
  try {
    SQLite::Statement rows(*db_, "SELECT name, value FROM GameThriveSettings");
    while (rows.executeStep()) {
      values_[rows.getColumn(0).getString()] = valueOf(rows.getColumn(1).getString());
    }
  } catch (const std::exception&) {
    // An error midway drops the rows already read, so no partial set is used; the database stays
    // open for later writes.
    values_.clear();
  }
}

std::optional<GameThriveValue> GameThriveSettings::get(std::string_view name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> GameThriveSettings::text(std::string_view name) const {
  const auto value = get(name);
  // A value set as "true" or "false" is held as a boolean, so it gives nothing here.
  if (!value || !std::holds_alternative<std::string>(*value)) return std::nullopt;
  return std::get<std::string>(*value);
}

bool GameThriveSettings::set(const std::string& name, const std::string& value) {
  values_[name] = valueOf(value);
  if (!db_) return false;
  try {
    SQLite::Statement insert(
        *db_, "INSERT OR REPLACE INTO GameThriveSettings (name, value) VALUES (?, ?)");
    // Parameters count from 1, whereas the columns in readAll count from 0.
    insert.bind(1, name);
    insert.bind(2, value);
    insert.exec();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace glyphtale
