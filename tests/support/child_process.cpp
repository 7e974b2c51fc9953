/*
 * Starts a program with both its output streams on one pipe, reads them by line, and ends it by
 * signal. The id is nonzero only while there is a child to wait for, and Wait clears it, so
 * stopping twice does no harm.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>
#include <utility>

namespace dolgaran {

ChildProcess::ChildProcess(const std::vector<std::string>& command, std::initializer_list<int> closed) {
  std::vector<char*> words;
  for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
  words.push_back(nullptr);

  int ends[2];
  // Both ends close themselves when the program starts; the copies that dup2 makes stay open.
  if (pipe2(ends, O_CLOEXEC) != 0 || (id = fork()) < 0) throw std::runtime_error("cannot start " + command.front());
  if (id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    // Done after the redirection, so that the output streams can be among those closed.
    for (const int descriptor : closed) close(descriptor);
    execvp(words.front(), words.data());
    // Reached only if the program could not be started; 127 is the shell's status for that.
    _exit(127);
  }
  // While the parent kept this end open, ReadLine would never see the end of the output.
  close(ends[1]);
  output.reset(fdopen(ends[0], "r"));
}

ChildProcess::~ChildProcess() {
  if (id != 0) Stop();
}

std::string ChildProcess::ReadLine() {
  char line[1024];
  // A line of more than 1023 characters arrives in pieces.
  return std::fgets(line, sizeof line, output.get()) ? line : "";
}

int ChildProcess::Wait() {
  int status = 0;
  if (id == 0 || waitpid(std::exchange(id, 0), &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::size_t ChildProcess::PeakMemory() const {
  constexpr std::size_t BytesInReport = 1024;  // The kernel tells it in KiB.
  std::ifstream status("/proc/" + std::to_string(id) + "/status");
  for (std::string word; status >> word;) {
    std::size_t kibibytes = 0;
    if (word == "VmHWM:" && status >> kibibytes) return kibibytes * BytesInReport;
  }
  return 0;
}

int ChildProcess::Stop() {
  if (id != 0) kill(id, SIGTERM);
  return Wait();
}

int ChildProcess::Stop(std::chrono::steady_clock::duration patience) {
  // Whether it still runs, without waiting for it: an ended one stays to be waited for.
  const auto running = [this] {
    siginfo_t state{};
    // WNOWAIT leaves an ended child unreaped, so its id cannot pass to another process before the
    // last kill, and Wait still gets its status.
    return id != 0 && waitid(P_PID, static_cast<id_t>(id), &state, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           state.si_pid == 0;
  };
  if (id != 0) kill(id, SIGTERM);
  const auto end = std::chrono::steady_clock::now() + patience;
  while (running() && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (running()) kill(id, SIGKILL);
  return Wait();
}

}  // namespace dolgaran
