/*
 * Launches programs with posix_spawnp and keeps each child's process id until waitpid has
 * collected it. Collection runs at the start of every launch and in the destructor, so an exited
 * child stays a zombie until one of these comes.
 */
#include "platform/native/program_starter.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include "platform/native/url_opener.hpp"

extern char** environ;

namespace glyphtale::platform {

ProgramStarter::~ProgramStarter() {
  reap();
}

void ProgramStarter::reap() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    // Zero means still running, so the id stays; a collected child or an error drops it.
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}

bool ProgramStarter::start(const std::vector<std::string>& argv) {
  reap();
  if (argv.empty()) return false;
  std::vector<std::string> arguments = argv;
  std::vector<char*> args;
  for (std::string& argument : arguments) args.push_back(argument.data());
  args.push_back(nullptr);
  std::vector<std::string> environment = childEnvironment(environ);
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), envp.data()) != 0) return false;
  children_.push_back(pid);
  return true;
}

}  // namespace glyphtale::platform
