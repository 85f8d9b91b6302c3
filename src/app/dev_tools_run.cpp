/*
 * Offers the developer tools on the command line and runs the content report without a window. One
 * path only collects the --devtool values for a later start of the game; the other builds a
 * complete App of its own, starts the game in it, runs the release check and turns the count of
 * problems into an exit code.
 */
#include "app/dev_tools_run.hpp"

#include "app/app.hpp"
#include "devtools/dev_tools.hpp"
#include "platform/files/run_folder.hpp"

namespace glyphtale {
namespace {

constexpr std::string_view kDevToolFlag = "--devtool";
constexpr std::string_view kContentReportFlag = "--content-report";

}  // namespace

platform::ProgramExtras devToolsCommandLine() {
  static const std::string devToolHelp = [] {
    std::string help =
        "test build: run a developer tool once the game has started, with an\n"
        "               optional language (checkContent=fr); one of:\n              ";
    std::size_t column = 14;
    for (std::string_view name : DevTools::operationNames()) {
      // A 20-letter name at column 65 ends at 86 and stays on the line; at column 66 it would
      // reach 87, so it moves to a new line and the count restarts at 14.
      if (column + name.size() + 1 > 86) {
        help += "\n              ";
        column = 14;
      }
      help += " " + std::string(name);
      column += name.size() + 1;
    }
    return help;
  }();
  return {.options = {{kDevToolFlag, "NAME", devToolHelp},
                      {kContentReportFlag, "",
                       "test build: check the shipped content without a window; exit code 1\n"
                       "               when a check finds a problem (reports in --documents)"}},
          .command = [](const platform::RunOptions& options) -> std::optional<int> {
            // An empty result says that the flag was absent, which keeps it apart from exit code
            // 0.
            if (!options.has(kContentReportFlag)) return std::nullopt;
            return runContentReport(options);
          }};
}

std::vector<std::string> devToolCalls(const platform::RunOptions& options) {
  std::vector<std::string> calls;
  for (const auto& [flag, value] : options.programOptions) {
    if (flag == kDevToolFlag) calls.push_back(value);
  }
  return calls;
}

int runContentReport(const platform::RunOptions& options) {
  const platform::RunFolder runFolder;
  platform::FolderRoots folders = platform::playerFolders(options);
  // A test build clears the save store at start: never in the player's own folder.
  folders.documents = options.documents.value_or(runFolder.path() / "documents");
  folders.temporary = runFolder.path() / "temporary";
  if (runFolder.path().empty() && !options.documents) {
    platform::logLine("cannot make a temporary documents folder");
    return 1;
  }
  // The App is declared after runFolder and so is destroyed before it. The Test build matters too:
  // the module table skips devTools when releaseBuild is set.
  App app({.build = BuildKind::Test, .runtime = {.folders = folders}});
  startGame(app);
  app.devTools->releaseCheck();
  const int problems = app.devTools->problemsFound();
  app.console.print("content report: " + std::to_string(problems) + " problems found");
  // The count itself is not the result: a POSIX exit status keeps eight bits, so 256 problems
  // would read as 0.
  return problems == 0 ? 0 : 1;
}

}  // namespace glyphtale
