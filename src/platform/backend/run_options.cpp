/*
 * Turns the command line into RunOptions and derives from them the folders and device settings the
 * player starts with. The program's own options come in as a table that parseCommandLine and usage
 * both read, so a flag listed there is accepted and explained alike. Parsing stops at the first
 * fault, and rules that tie two flags together wait until all arguments are read.
 */
#include "platform/backend/run_options.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace glyphtale::platform {

namespace {

// The variable counts only when it holds an absolute path; otherwise the fallback is put under
// HOME, or under /tmp when HOME is unset or empty. With HOME=/home/me and no XDG_CACHE_HOME,
// ".cache" gives /home/me/.cache.
std::filesystem::path xdgFolder(const char* variable, const char* fallback) {
  if (const char* v = std::getenv(variable); v != nullptr && *v == '/') return v;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr && *home != '\0' ? home : "/tmp") / fallback;
}

}  // namespace

// Tells only whether the flag was given; its value, which may be empty, plays no part.
bool RunOptions::has(std::string_view flag) const {
  for (const auto& [used, value] : programOptions) {
    if (used == flag) return true;
  }
  return false;
}

std::string usage(std::span<const ProgramOption> programOptions) {
  std::string text =
      "usage: glyphtale [--headless [--script FILE]] [--documents DIR]\n"
      "                 [--device tall|short|tablet|android] [--simulator] [--epoch SECONDS]\n"
      "  --headless   no window: run on a manual clock, drawing only for screenshots\n"
      "  --script     the driver script to play headless (wait, tap, drag, tapText, waitFor,\n"
      "               alert, openNotification, suspend, resume, screenshot, dump, quit;\n"
      "               one a line)\n"
      "  --documents  the player's documents folder (headless default: a fresh one)\n"
      "  --device     the phone to pass for (default: tall)\n"
      "  --simulator  report the simulator environment instead of a device\n"
      "  --epoch      headless: the wall clock at start, in seconds since 1970; without it\n"
      "               the wall clock is real time\n";
  for (const ProgramOption& option : programOptions) {
    std::string head = "  " + std::string(option.flag);
    if (!option.value.empty()) head += " " + std::string(option.value);
    // The help starts in the column of the engine's own; a longer head takes a line of its own.
    constexpr std::size_t kColumn = 15;
    // "  --mute" has 8 characters and gets 7 blanks. A head of exactly 15 already moves to its own
    // line, since no blank would be left before the help.
    head = head.size() < kColumn ? head + std::string(kColumn - head.size(), ' ')
                                 : head + "\n" + std::string(kColumn, ' ');
    text += head + std::string(option.help) + "\n";
  }
  return text;
}

// Reading goes on after --help, so a bad argument behind it still fails. A repeated built-in
// option keeps its last value, while the program's own options are appended each time they occur.
std::optional<RunOptions> parseCommandLine(std::span<const std::string_view> args,
                                           std::string* error,
                                           std::span<const ProgramOption> programOptions) {
  RunOptions o;
  auto fail = [&](std::string why) -> std::optional<RunOptions> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    // Moves i on, so the loop does not read the value again as a flag. Whatever follows is taken,
    // even another flag: "--script --headless" makes "--headless" the script's name and then fails
    // for want of --headless.
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--simulator") {
      o.simulator = true;
    } else if (a == "--script" || a == "--documents" || a == "--device" || a == "--epoch") {
      const auto v = value();
      if (!v || v->empty()) return fail(std::string(a) + " needs a value");
      if (a == "--script") o.script = std::filesystem::path(*v);
      if (a == "--documents") o.documents = std::filesystem::path(*v);
      if (a == "--device") {
        const auto kind = parseDeviceKind(*v);
        if (!kind) return fail("unknown device: " + std::string(*v));
        o.device = *kind;
      }
      if (a == "--epoch") {
        double seconds = 0;
        const auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), seconds);
        // Up to the end of the year 9999, so that every date the game writes stays a date.
        constexpr double kLastEpochSecond = 253'402'300'799.0;
        // The end test refuses "12s". The finite test is needed for "nan", which slips past both
        // range tests because its comparisons are false.
        if (ec != std::errc() || ptr != v->data() + v->size() || !std::isfinite(seconds) ||
            seconds < 0 || seconds > kLastEpochSecond) {
          return fail("--epoch needs seconds since 1970, up to 253402300799: " + std::string(*v));
        }
        o.epochSeconds = seconds;
      }
    } else if (const auto own =
                   std::find_if(programOptions.begin(), programOptions.end(),
                                [&](const ProgramOption& option) { return option.flag == a; });
               own != programOptions.end()) {
      std::string_view given;
      // An option with no value name in the table is a plain switch and leaves the next argument
      // alone.
      if (!own->value.empty()) {
        const auto v = value();
        if (!v || v->empty()) return fail(std::string(a) + " needs a value");
        given = *v;
      }
      o.programOptions.emplace_back(a, given);
    } else {
      return fail("unknown argument: " + std::string(a));
    }
  }
  // Checked after the loop, so --headless may come before or after the options that need it.
  if (o.script && !o.headless) return fail("--script needs --headless");
  if (o.epochSeconds && !o.headless) return fail("--epoch needs --headless");
  return o;
}

FolderRoots playerFolders(const RunOptions& options) {
  FolderRoots roots;
  roots.resource = GLYPHTALE_RESOURCE_DIR;
  // "glyphtale" is added only to the default; a folder given with --documents is used as it is.
  roots.documents =
      options.documents.value_or(xdgFolder("XDG_DATA_HOME", ".local/share") / "glyphtale");
  roots.temporary = xdgFolder("XDG_CACHE_HOME", ".cache") / "glyphtale";
  return roots;
}

DeviceSettings deviceSettings(const RunOptions& options) {
  return {.kind = options.device, .simulator = options.simulator, .appVersion = GLYPHTALE_VERSION};
}

}  // namespace glyphtale::platform
