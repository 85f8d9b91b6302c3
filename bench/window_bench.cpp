#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "app/app.hpp"
#include "app/app_scene.hpp"
#include "bonus_rows_document.hpp"
#include "game/progression/category_screen.hpp"
#include "game/puzzle/keyboard_letters.hpp"
#include "game/puzzle/question_group.hpp"
#include "game/script/game_script.hpp"
#include "more_apps_documents.hpp"
#include "platform/backend/headless/script_driver.hpp"
#include "platform/backend/sdl/window_run.hpp"
#include "platform/files/file_io.hpp"
#include "promotion/hints_menu.hpp"
#include "promotion/more_apps.hpp"

extern char** environ;

// The game's own window loop in a real X window (an Xvfb server the benchmark starts when there
// is no display), each run in a fresh child process, side by side with a bare SDL program the
// benchmark also is, in the same run: CPU on a still screen, per frame while a puzzle screen
// slides in and while the win overlay plays (the bare one presents a cleared window each frame);
// start to first present and to the end of the process after a quit; and the window's resident
// memory after a number of solved puzzles; the get-more-hints menu with every row: the frame that
// opens it and a frame of its scrolling; a frame of the more-apps screen's scrolling, 200 apps.
// Skipped, saying so, where no X server starts.
namespace glyphtale {
namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

constexpr int kReportFd = 3;
constexpr int kWidth = 480;
constexpr int kHeight = 852;
constexpr double kEntryMs = 3300.0;
constexpr double kScrollStep = 7.0;

bool brief() {
  return std::getenv("GLYPHTALE_BENCH_BRIEF") != nullptr;
}

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double cpuMs(int who) {
  rusage u{};
  getrusage(who, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
         (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

double residentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void report(const std::string& key, double value) {
  const std::string line = key + " " + std::to_string(value) + "\n";
  [[maybe_unused]] const auto n = write(kReportFd, line.data(), line.size());
}

// CPU over a stretch of wall time: the whole process and the calling (event) thread.
class CpuSpan {
 public:
  CpuSpan() : wall_(Clock::now()), process_(cpuMs(RUSAGE_SELF)), thread_(cpuMs(RUSAGE_THREAD)) {}
  void reportAs(const std::string& name, int frames) const {
    const double wall = msSince(wall_);
    const double process = cpuMs(RUSAGE_SELF) - process_;
    const double thread = cpuMs(RUSAGE_THREAD) - thread_;
    report(name + "_core_pct", 100.0 * process / wall);
    report(name + "_frames", frames);
    report(name + "_process_ms_per_frame", frames > 0 ? process / frames : 0);
    report(name + "_main_ms_per_frame", frames > 0 ? thread / frames : 0);
  }

 private:
  Clock::time_point wall_;
  double process_;
  double thread_;
};

// Presents a cleared window of the game's size each frame, 60 a second, for `ms`.
int bareChild(const std::string& mode, double ms) {
  const auto start = Clock::now();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kWidth, kHeight, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  report("first_present_ms", msSince(start));
  if (mode == "frames") {
    const CpuSpan span;
    int frames = 0;
    for (const auto t0 = Clock::now(); msSince(t0) < ms; ++frames) {
      const auto frame = Clock::now();
      SDL_Event e;
      while (SDL_PollEvent(&e) != 0) {
      }
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      SDL_RenderPresent(renderer);
      const double left = 1000.0 / 60.0 - msSince(frame);
      if (left >= 1.0) SDL_Delay(static_cast<Uint32>(left));
    }
    span.reportAs("bare", frames);
  }
  report("quit_at_ms", msSince(start));
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// The App as main starts it, with no ads in the way and a script driver for the moves between
// measurements (on the game's clock, between two frames of the window).
class DrivenScene : public Scene {
 public:
  explicit DrivenScene(Engine& engine)
      : app_({.build = BuildKind::Release,
              .device = deviceProfileOf(engine.device()),
              .host = {.runtime = &engine.runtime(),
                       .audio = &engine.audio(),
                       .alerts = &engine.alerts(),
                       .deviceState = &engine.deviceState(),
                       .urls = &engine.urls()},
              .console = [](std::string_view) {},
              .desktopAds = {.fillRate = 0.0}}),
        driver_(engine, nullptr) {
    startGame(app_);
  }

  bool play(const std::string& script) {
    const auto commands = parseScript(script, nullptr);
    return commands && driver_.run(*commands) == 0;
  }
  std::shared_ptr<QuestionGroup> screen() const {
    const auto& cat = app_.game->mg->cat;
    return cat ? std::dynamic_pointer_cast<QuestionGroup>(cat->q) : nullptr;
  }
  bool openPuzzle() {
    return play("wait 700\ntapText \"" + app_.lang.get("main_btn_play") + "\"\nwait 100\n") &&
           screen() != nullptr;
  }
  void slideIn() { app_.game->mg->cat->nextQuestion(); }
  // Taps the answer's letters on the shown keyboard.
  bool typeAnswer() {
    const auto shown = screen();
    if (!shown) return false;
    std::string script;
    std::vector<std::shared_ptr<KeyboardTile>> used;
    for (const std::string& letter : wordToArray(shown->wordNoSpace)) {
      for (const auto& tile : shown->kb->tiles) {
        if (tile->value != letter || std::find(used.begin(), used.end(), tile) != used.end()) {
          continue;
        }
        used.push_back(tile);
        const Bounds box = tile->contentBounds();
        script += "tap " + std::to_string((box.xMin + box.xMax) / 2) + " " +
                  std::to_string((box.yMin + box.yMax) / 2) + "\n";
        break;
      }
    }
    return play(script);
  }
  bool next() {
    const auto shown = screen();
    return play("wait 4000\ntapText \"" + app_.lang.get("win_nextwordbutton") + "\"\nwait 100\n") &&
           screen() != shown;
  }
  // The get-more-hints menu as the top bar's shop button opens it.
  void openMenu() { app_.calls.hintShop->showCoinsAlert("menubar"); }
  std::shared_ptr<HintsMenu> menu() const { return app_.game->screens().find<HintsMenu>(); }
  // The list a scrolling mode moves on and how many rows it has; none until it is open.
  std::pair<std::shared_ptr<ScrollView>, std::size_t> scrolled(const std::string& mode) const {
    if (mode == "menu_scroll") {
      if (const auto shown = menu()) return {shown->list, shown->rows.size()};
    } else if (const auto shown = app_.moreApps->openedScreen()) {
      return {shown->list, shown->entries().size()};
    }
    return {};
  }
  void openScrolled(const std::string& mode) {
    if (mode == "menu_scroll") {
      openMenu();
    } else {
      app_.moreApps->openScreen();
    }
  }

 private:
  App app_;
  ScriptDriver driver_;
};

long long epochSecondsNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A cached bonus-actions document of every row, stamped now, so that the menu is built from it.
void writeMenuDocuments(const std::filesystem::path& documents) {
  const auto now = epochSecondsNow();
  platform::writeFileAtomically(documents / "bc.cfg", everyBonusRowDocument());
  platform::writeFileAtomically(documents / "s.cfg", "laststartxcns=" + std::to_string(now) + "\n");
}

// The CPU of each opening of the menu, from the call to the first presented frame that shows
// some of it; the menu is closed again between two openings.
class MenuOpenings {
 public:
  explicit MenuOpenings(int count) : count_(count) {}

  // Called after each frame; false once every opening was measured.
  bool afterFrame(DrivenScene& scene, bool presented) {
    const auto menu = scene.menu();
    if (opening_) {
      // Its fade starts from nothing: the first frame that draws some of it.
      if (!presented || !menu || !menu->isOnStage() || menu->alpha() <= 0.0) return true;
      rows_ = static_cast<double>(menu->rows.size());
      thread_.push_back(cpuMs(RUSAGE_THREAD) - opening_->thread);
      process_.push_back(cpuMs(RUSAGE_SELF) - opening_->process);
      opening_.reset();
      menu->close();
      idle_ = 0;
      return true;
    }
    // A few frames for the close to end before the next opening.
    if (menu || ++idle_ < 20) return true;
    if (static_cast<int>(thread_.size()) == count_) return false;
    opening_ = Start{cpuMs(RUSAGE_THREAD), cpuMs(RUSAGE_SELF)};
    scene.openMenu();
    return true;
  }
  void reportAs(const std::string& name) const {
    std::vector<double> thread = thread_;
    std::vector<double> process = process_;
    std::sort(thread.begin(), thread.end());
    std::sort(process.begin(), process.end());
    report(name + "_frames", static_cast<double>(thread.size()));
    report(name + "_rows", rows_);
    report(name + "_main_ms_per_frame", thread.empty() ? 0 : thread[thread.size() / 2]);
    report(name + "_process_ms_per_frame", process.empty() ? 0 : process[process.size() / 2]);
  }

 private:
  struct Start {
    double thread;
    double process;
  };
  int count_;
  int idle_ = 0;
  double rows_ = 0;
  std::optional<Start> opening_;
  std::vector<double> thread_;
  std::vector<double> process_;
};

// One measurement of the game's window, driven frame by frame from the window's hook.
int gameChild(const std::string& mode, const char* documents, double ms) {
  const auto start = Clock::now();
  RunOptions options;
  options.documents = documents;
  DrivenScene* scene = nullptr;  // the run's own, alive while its hook is called
  const SceneFactory factory = [&scene](Engine& engine) {
    auto made = std::make_unique<DrivenScene>(engine);
    scene = made.get();
    return made;
  };
  int frames = 0;
  int step = 0;
  int solved = 0;
  std::optional<CpuSpan> span;
  auto phaseStart = Clock::now();
  const std::vector<int> marks =
      brief() ? std::vector<int>{1, 3} : std::vector<int>{1, 10, 100, 300};
  const bool scrollMode = mode == "menu_scroll" || mode == "more_apps_scroll";
  const bool menuMode = mode == "menu_open" || scrollMode;
  if (mode == "more_apps_scroll") {
    writeMoreAppsDocuments(GLYPHTALE_RESOURCE_DIR, documents, epochSecondsNow());
  } else if (menuMode) {
    writeMenuDocuments(documents);
  }
  MenuOpenings openings(brief() ? 2 : 15);
  double scroll = 0.0;
  WindowHooks hooks;
  // The first present is the launch picture's, where the game has one; the app's own first frame
  // comes after the app is made.
  bool launchShown = false;
  hooks.launchShown = [&](SDL_Window*) {
    launchShown = true;
    report("first_present_ms", msSince(start));
  };
  hooks.afterFrame = [&](SDL_Window*, bool presented) {
    if (presented && frames++ == 0) {
      report("first_frame_ms", msSince(start));
      if (!launchShown) report("first_present_ms", msSince(start));
    }
    // Past the launch picture's fade, at the main menu.
    if (menuMode && msSince(start) < 1500) return true;
    if (mode == "menu_open") {
      if (openings.afterFrame(*scene, presented)) return true;
      openings.reportAs("game");
      return false;
    }
    if (scrollMode) {
      const auto [list, rows] = scene->scrolled(mode);
      if (!list) {
        if (step++ > 0) return false;
        scene->openScrolled(mode);
        return true;
      }
      // Past the opening's fade, each frame moves the list on.
      if (step++ < 30) return true;
      if (!span) {
        span.emplace();
        frames = 0;
        phaseStart = Clock::now();
        report("game_rows", static_cast<double>(rows));
      }
      if (msSince(phaseStart) >= ms) {
        span->reportAs("game", frames);
        return false;
      }
      scroll = scroll >= list->maxScroll() ? 0.0 : scroll + kScrollStep;
      list->scrollTo(scroll);
      return true;
    }
    if (mode == "quit") {
      // Frames of the loop, drawn or not: a still screen presents none, and would never quit.
      if (++step < 3) return true;
      report("quit_at_ms", msSince(start));
      return false;
    }
    if (mode == "still") {
      // Past the launch picture's fade, the main menu stands still.
      if (!span && msSince(start) > 1500) {
        span.emplace();
        frames = 0;
        phaseStart = Clock::now();
      }
      if (span && msSince(phaseStart) >= ms) {
        span->reportAs("game", frames);
        return false;
      }
      return true;
    }
    if (step == 0) {
      ++step;
      if (!scene->openPuzzle()) return false;
      if (mode == "entry") scene->slideIn();
      if (mode == "win" &&
          !(scene->play("wait " + std::to_string(kEntryMs)) && scene->typeAnswer())) {
        return false;
      }
      if (mode == "memory") report("puzzles_0_mb", residentMb());
      span.emplace();
      frames = 0;
      phaseStart = Clock::now();
      return true;
    }
    if (mode == "memory") {
      // A few frames of each part of a puzzle, so that the window draws all it shows.
      if (frames % 3 != 0 || !presented) return true;
      const int part = (step++ - 1) % 3;
      if (part == 0) return scene->play("wait " + std::to_string(kEntryMs));
      if (part == 1) return scene->typeAnswer();
      if (!scene->next()) return false;
      if (std::find(marks.begin(), marks.end(), ++solved) != marks.end()) {
        report("puzzles_" + std::to_string(solved) + "_mb", residentMb());
      }
      return solved < marks.back();
    }
    if (msSince(phaseStart) >= ms) {
      span->reportAs("game", frames);
      return false;
    }
    return true;
  };
  const int code = runWindow(options, factory, hooks);
  return code;
}

// Runs this program again with `args`, and returns what it reported, with "exit_ms" (start to
// the end of the process) added; empty when it failed.
std::map<std::string, double> runChild(const std::vector<std::string>& args) {
  // The game's remote documents and services go to a closed port here, never to the maker's.
  setenv("GLYPHTALE_CONTENT_HOST", "http://127.0.0.1:1", 1);
  setenv("GLYPHTALE_SOCIAL_HOST", "http://127.0.0.1:1/social", 1);
  int fds[2];
  if (pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_adddup2(&actions, fds[1], kReportFd);
  std::vector<std::string> copy = args;
  std::vector<char*> argv;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto start = Clock::now();
  pid_t pid = 0;
  const int error = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string text;
  char buffer[256];
  for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  close(fds[0]);
  int status = 1;
  if (error != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return {};
  }
  std::map<std::string, double> out{{"exit_ms", msSince(start)}};
  std::istringstream lines(text);
  std::string key;
  double value = 0;
  while (lines >> key >> value) out[key] = value;
  return out;
}

// The X server of this run: the one DISPLAY names, or an Xvfb started here and stopped at the
// end. Empty `problem` when there is one.
class XServer {
 public:
  XServer() {
    if (std::getenv("DISPLAY") != nullptr) return;
    const int number = 90 + static_cast<int>(getpid() % 400);
    const std::string display = ":" + std::to_string(number);
    std::vector<std::string> args = {"Xvfb",         display,     "-screen", "0",
                                     "1280x1024x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
      pid_ = 0;
      problem_ = "skipped: no X server (Xvfb is not installed; scripts/setup installs it)";
      return;
    }
    const std::filesystem::path socket = "/tmp/.X11-unix/X" + std::to_string(number);
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    if (!std::filesystem::exists(socket)) {
      problem_ = "skipped: Xvfb did not start";
      return;
    }
    setenv("DISPLAY", display.c_str(), 1);
  }
  ~XServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  const std::string& problem() const { return problem_; }

 private:
  pid_t pid_ = 0;
  std::string problem_;
};

std::string documentsFolder() {
  std::string folder = (std::filesystem::temp_directory_path() / "glyphtale-win-XXXXXX").string();
  return mkdtemp(folder.data()) != nullptr ? folder : std::string();
}

// Without an X server each benchmark is skipped, with the reason.
bool skipped(benchmark::State& state, const std::string& problem) {
  if (problem.empty()) return false;
  state.SkipWithError(problem.c_str());
  return true;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// CPU on a still main menu, and per frame of a puzzle screen's entry and the win overlay.
void BM_WindowFrames(benchmark::State& state, const std::string& mode, const std::string& problem) {
  if (skipped(state, problem)) return;
  const double ms = brief() ? 300.0 : (mode == "entry" ? kEntryMs : 2000.0);
  for (auto _ : state) {
    const std::string documents = documentsFolder();
    const auto bare = runChild({"window_bench", "--bare", "frames", std::to_string(ms)});
    const auto game = runChild({"window_bench", "--game", mode, documents, std::to_string(ms)});
    std::error_code ec;
    std::filesystem::remove_all(documents, ec);
    if (bare.empty() || game.empty() || !game.contains("game_frames")) {
      state.SkipWithError("a child did not run");
      return;
    }
    for (const auto& [key, value] : bare) {
      if (key.starts_with("bare_")) state.counters[key] = value;
    }
    for (const auto& [key, value] : game) {
      if (key.starts_with("game_")) state.counters[key] = value;
    }
    const double bareFrame = bare.at("bare_process_ms_per_frame");
    if (mode != "still" && bareFrame > 0) {
      state.counters["process_ratio"] = game.at("game_process_ms_per_frame") / bareFrame;
    }
    state.SetIterationTime(ms / 1000.0);
  }
}

// Start to the first present (the launch picture) and to the app's first frame, and from the quit
// to the end of the process.
void BM_WindowStartAndQuit(benchmark::State& state, const std::string& problem) {
  if (skipped(state, problem)) return;
  std::vector<double> bareFirst, gameFirst, gameFrame, bareQuit, gameQuit;
  for (auto _ : state) {
    const std::string documents = documentsFolder();
    const auto bare = runChild({"window_bench", "--bare", "once", "0"});
    const auto game = runChild({"window_bench", "--game", "quit", documents, "0"});
    std::error_code ec;
    std::filesystem::remove_all(documents, ec);
    if (bare.empty() || game.empty() || !game.contains("quit_at_ms")) {
      state.SkipWithError("a child did not run");
      return;
    }
    bareFirst.push_back(bare.at("first_present_ms"));
    gameFirst.push_back(game.at("first_present_ms"));
    gameFrame.push_back(game.at("first_frame_ms"));
    bareQuit.push_back(bare.at("exit_ms") - bare.at("quit_at_ms"));
    gameQuit.push_back(game.at("exit_ms") - game.at("quit_at_ms"));
    state.SetIterationTime(game.at("exit_ms") / 1000.0);
  }
  state.counters["bare_first_present_ms"] = median(bareFirst);
  state.counters["game_first_present_ms"] = median(gameFirst);
  state.counters["first_present_ratio"] = median(gameFirst) / std::max(1e-9, median(bareFirst));
  state.counters["game_first_frame_ms"] = median(gameFrame);
  state.counters["bare_quit_ms"] = median(bareQuit);
  state.counters["game_quit_ms"] = median(gameQuit);
}

// Resident memory of the window after 1, 10, 100 and 300 solved puzzles (1 and 3 when brief).
void BM_WindowMemory(benchmark::State& state, const std::string& problem) {
  if (skipped(state, problem)) return;
  for (auto _ : state) {
    const std::string documents = documentsFolder();
    const auto game = runChild({"window_bench", "--game", "memory", documents, "0"});
    std::error_code ec;
    std::filesystem::remove_all(documents, ec);
    if (game.empty()) {
      state.SkipWithError("the child did not run");
      return;
    }
    for (const auto& [key, value] : game) {
      if (key.starts_with("puzzles_")) state.counters[key] = value;
    }
    for (const char* last : {"100", "300"}) {
      const std::string key = std::string("puzzles_") + last + "_mb";
      if (game.contains("puzzles_10_mb") && game.contains(key)) {
        state.counters[std::string("growth_10_to_") + last + "_mb"] =
            game.at(key) - game.at("puzzles_10_mb");
      }
    }
    state.SetIterationTime(game.at("exit_ms") / 1000.0);
  }
}
void registerAll(const std::string& problem) {
  for (const char* mode :
       {"still", "entry", "win", "menu_open", "menu_scroll", "more_apps_scroll"}) {
    benchmark::RegisterBenchmark(
        (std::string("BM_WindowFrames/") + mode).c_str(),
        [mode, problem](benchmark::State& state) { BM_WindowFrames(state, mode, problem); })
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark(
      "BM_WindowStartAndQuit",
      [problem](benchmark::State& state) { BM_WindowStartAndQuit(state, problem); })
      ->UseManualTime()
      ->Iterations(brief() ? 1 : 5)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(
      "BM_WindowMemory", [problem](benchmark::State& state) { BM_WindowMemory(state, problem); })
      ->UseManualTime()
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace glyphtale

int main(int argc, char** argv) {
  // Sound as on a machine with an output: the mixer's thread runs.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (argc >= 4 && std::strcmp(argv[1], "--bare") == 0) {
    return glyphtale::bareChild(argv[2], std::atof(argv[3]));
  }
  if (argc >= 5 && std::strcmp(argv[1], "--game") == 0) {
    return glyphtale::gameChild(argv[2], argv[3], std::atof(argv[4]));
  }
  // The X and GL libraries leave memory behind at exit, which is not the game's to mend.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 0);
  const glyphtale::XServer server;
  if (!server.problem().empty()) std::printf("%s\n", server.problem().c_str());
  glyphtale::registerAll(server.problem());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
