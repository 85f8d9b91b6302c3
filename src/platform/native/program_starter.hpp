#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace glyphtale::platform {

// Starts programs without a shell (the arguments go as they are) and with the environment of
// `childEnvironment`, and collects them once they have exited, without waiting.
class ProgramStarter {
 public:
  ProgramStarter() = default;
  ~ProgramStarter();
  ProgramStarter(const ProgramStarter&) = delete;
  ProgramStarter& operator=(const ProgramStarter&) = delete;

  // argv[0] is looked up on PATH; false when it could not be started.
  bool start(const std::vector<std::string>& argv);

 private:
  void reap();
  std::vector<pid_t> children_;
};

}  // namespace glyphtale::platform
