// A library that a program loads as it runs, with thread-locals of its own, as the software OpenGL's compiler has:
// the loader gives a thread their block when the thread first uses them.
#include <cstdint>

namespace {

// Fills a page together with the allocator's least margin before it.
thread_local char block[4080];

}  // namespace

extern "C" std::uintptr_t ThreadLocalBlock() {
  block[0] = 1;
  return reinterpret_cast<std::uintptr_t>(block);
}
