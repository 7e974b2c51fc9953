#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace dolgaran {
namespace {

constexpr int Failed = 2;

// Loads the library, has this thread use its thread-locals and ends the program as a test program ends, with the
// leak check in the sanitizer build.
[[noreturn]] void UseALoadedLibraryAndEnd() {
  void* const library = dlopen(DOLGARAN_THREAD_LOCALS, RTLD_NOW);
  if (library == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    std::_Exit(Failed);
  }
  const std::uintptr_t block = reinterpret_cast<std::uintptr_t (*)()>(dlsym(library, "ThreadLocalBlock"))();
#ifdef __SANITIZE_ADDRESS__
  // The one place that the leak checker took for glibc 2.19's, whose header it then read for the block's bounds.
  if (block % 4096 != 16) {
    std::fprintf(stderr, "The block lies %zu bytes into its page, not 16: the test shows nothing\n", block % 4096);
    std::_Exit(Failed);
  }
#else
  static_cast<void>(block);
#endif
  std::exit(EXIT_SUCCESS);
}

// The software OpenGL loads a library with thread-locals. Wherever the loader puts their block, a program that used
// them ends as cleanly as any other.
TEST(LoadedLibraryTest, AProgramThatUsedALoadedLibrarysThreadLocalsEndsCleanly) {
  // A program of its own, started afresh with the allocator's margins at their least, so that a block of a page less
  // the margin lies 16 bytes into a page.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* const before = std::getenv("ASAN_OPTIONS");
  const std::string options = before == nullptr ? "" : before;
  setenv("ASAN_OPTIONS", (options + (options.empty() ? "" : ":") + "max_redzone=16").c_str(), 1);
  EXPECT_EXIT(UseALoadedLibraryAndEnd(), testing::ExitedWithCode(EXIT_SUCCESS), "");
  if (before == nullptr) {
    unsetenv("ASAN_OPTIONS");
  } else {
    setenv("ASAN_OPTIONS", before, 1);
  }
}

}  // namespace
}  // namespace dolgaran
