#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "host/sdl/sdl_handles.h"

namespace dolgaran {

// Another program, running beside the test. It never outlives it.
class ChildProcess {
 public:
  // It starts without the descriptors in `closed`, as some launchers start a program.
  explicit ChildProcess(const std::vector<std::string>& command, std::initializer_list<int> closed = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next line that it prints to either stream; empty once it has closed both.
  std::string ReadLine();
  // Gives its exit status, or -1 if a signal ended it.
  int Wait();
  // Asks it to end, then waits.
  int Stop();
  // The same, but kills it once it has taken `patience`, so that a program that hangs fails instead of blocking.
  int Stop(std::chrono::steady_clock::duration patience);
  pid_t Id() const { return id; }
  // The most memory that the program it runs now has held at once, in bytes; 0 once it has ended. Not what the
  // system tells of it once it is waited for, which counts the test that forked it too.
  std::size_t PeakMemory() const;

 private:
  pid_t id = 0;
  Handle<std::FILE, std::fclose> output;
};

}  // namespace dolgaran
