#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/app_scene.hpp"
#include "platform/backend/sdl/font_catalog.hpp"
#include "platform/backend/sdl/sdl_library.hpp"
#include "platform/backend/sdl/window_run.hpp"
#include "platform/text/font_table.hpp"

extern char** environ;

// Start-up to the app's first presented frame (after the launch picture): the app's window run (as
// main starts it), against a bare SDL program that only opens a window and presents once, each in a
// fresh process, alternately. A child tells the parent through file descriptor 3 when its first
// frame is presented. And the headless start-up to a main menu that takes touches, against the same
// bare program, with the peak memory of the headless child at that point.
namespace glyphtale {
namespace {

using namespace platform;

constexpr int kSignalFd = 3;

void signalFirstFrame() {
  const char done = 1;
  [[maybe_unused]] const auto n = write(kSignalFd, &done, 1);
}

int bareChild() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 480,
                                        852, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  signalFirstFrame();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

int appChild(const char* documents) {
  RunOptions options;
  options.documents = documents;
  WindowHooks hooks;
  hooks.afterFrame = [](SDL_Window*, bool presented) {
    if (presented) signalFirstFrame();
    return !presented;
  };
  // As the program starts: the foundation and the game.
  const SceneFactory scene = [](Engine& engine) {
    return makeAppScene(engine, BuildKind::Release);
  };
  return runWindow(options, scene, hooks);
}

// Headless, as `--headless` starts the game without a script: once the launch picture's
// 100 + 500 ms have passed on the manual clock, the main menu takes touches. Sends the signal,
// then its peak resident memory in kilobytes.
int headlessChild(const char* documents) {
  const auto library = SdlLibrary::open(0);
  if (!library) return 1;
  RunOptions options;
  options.headless = true;
  options.documents = documents;
  EngineSettings settings;
  settings.folders = playerFolders(options);
  const auto fonts = std::make_shared<FontCatalog>(
      FontTable::load(settings.folders.resource / FontTable::kFileName).resolver());
  Engine engine(std::move(settings), {.fonts = fonts});
  const auto scene = makeAppScene(engine, BuildKind::Release);
  engine.runtime().queueSystemEvent({SystemEventType::ApplicationStart});
  engine.step(0);
  constexpr double kFrameMs = 1000.0 / 60.0;
  for (double t = 0; t <= 600.0; t += kFrameMs) engine.step(kFrameMs);
  signalFirstFrame();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const long peakKb = usage.ru_maxrss;
  [[maybe_unused]] const auto n = write(kSignalFd, &peakKb, sizeof peakKb);
  return 0;
}

// Milliseconds from starting the child to its first frame; negative when it never came. What
// the child sends after its signal goes to `after`.
double timeChild(const std::vector<std::string>& args, std::string* after = nullptr) {
  // The game's remote documents and services go to a closed port here, never to the maker's.
  setenv("GLYPHTALE_CONTENT_HOST", "http://127.0.0.1:1", 1);
  setenv("GLYPHTALE_SOCIAL_HOST", "http://127.0.0.1:1/social", 1);
  int fds[2];
  if (pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The read end may itself be number 3: close it before the write end moves there.
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_adddup2(&actions, fds[1], kSignalFd);
  std::vector<std::string> copy = args;
  std::vector<char*> argv;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int error = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  double ms = -1;
  char byte = 0;
  if (error == 0 && read(fds[0], &byte, 1) == 1) {
    ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  if (after != nullptr && ms >= 0) {
    char buffer[64];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) after->append(buffer, got);
  }
  close(fds[0]);
  if (error == 0) waitpid(pid, nullptr, 0);
  return ms;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void BM_StartupToFirstFrame(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "glyphtale-start-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::vector<double> bare;
  std::vector<double> app;
  for (auto _ : state) {
    const double b = timeChild({"startup_bench", "--child-bare"});
    const double a = timeChild({"startup_bench", "--child-app", folder});
    if (b < 0 || a < 0) {
      state.SkipWithError("a child did not present a frame");
      break;
    }
    bare.push_back(b);
    app.push_back(a);
    state.SetIterationTime((a + b) / 1000.0);
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  state.counters["bare_ms"] = median(bare);
  state.counters["app_ms"] = median(app);
  state.counters["ratio"] = median(bare) > 0 ? median(app) / median(bare) : 0;
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

void BM_HeadlessStartToMainMenu(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "glyphtale-start-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::vector<double> bare;
  std::vector<double> game;
  std::vector<double> peakMb;
  for (auto _ : state) {
    const double b = timeChild({"startup_bench", "--child-bare"});
    std::string sent;
    const double g = timeChild({"startup_bench", "--child-headless", folder}, &sent);
    long peakKb = 0;
    if (b < 0 || g < 0 || sent.size() != sizeof peakKb) {
      state.SkipWithError("a child did not get to its first frame");
      break;
    }
    std::memcpy(&peakKb, sent.data(), sizeof peakKb);
    bare.push_back(b);
    game.push_back(g);
    peakMb.push_back(static_cast<double>(peakKb) / 1024.0);
    state.SetIterationTime((g + b) / 1000.0);
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  state.counters["bare_ms"] = median(bare);
  state.counters["game_ms"] = median(game);
  state.counters["ratio"] = median(bare) > 0 ? median(game) / median(bare) : 0;
  state.counters["peak_mb"] = median(peakMb);
}
BENCHMARK(BM_HeadlessStartToMainMenu)
    ->UseManualTime()
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glyphtale

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--child-bare") == 0) {
    return glyphtale::bareChild();
  }
  if (argc >= 3 && std::strcmp(argv[1], "--child-app") == 0) {
    return glyphtale::appChild(argv[2]);
  }
  if (argc >= 3 && std::strcmp(argv[1], "--child-headless") == 0) {
    return glyphtale::headlessChild(argv[2]);
  }
  // Without a display, both run on SDL's dummy video driver.
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
