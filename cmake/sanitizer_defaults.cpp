// The sanitizers' runtime reads these before the program starts; ASAN_OPTIONS still overrides each of them.
//
// intercept_tls_get_addr=0: gcc 12's leak checker finds the thread-local blocks of a library loaded at run time (the
// software OpenGL's compiler has one) by a guess made for glibc 2.19. Under the glibc of Debian 12 such a block comes
// from malloc, and the guess comes out empty, so the block was never looked into, unless the block happens to start
// 16 bytes into a page. Then the guess takes the allocator's header before it for the block's place and size, and the
// checker crashes on that range as the program ends. Not following the library's lookups loses nothing that the guess
// found, and the blocks themselves, being the loader's, are never counted as leaks.
extern "C" [[gnu::no_sanitize("address", "undefined")]] const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
