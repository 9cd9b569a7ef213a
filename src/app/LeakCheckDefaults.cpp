/** @file LeakCheckDefaults.cpp The sanitizer runtime's defaults for a program that draws with OpenGL; built into the sanitizer build only. */

// The leak check at exit scans every thread's dynamic TLS blocks, which the runtime finds
// by watching __tls_get_addr; the runtime of our compiler sizes a new block from a header
// that an old C library kept in front of it, whenever the block starts 16 bytes past a
// page boundary. Today's C library keeps no such header: those 16 bytes are the
// allocator's own, read as an address and a size they make a range of nothing, and the
// leak check dies in its own tracer ("Tracer caught signal 11") instead of reporting.
// The software GL driver's compiler, loaded with the driver, takes such a block on the
// first thread that draws, so a run that drew failed its leak check now and then, by
// where its allocations happened to fall. Without the watch no root is lost: a dynamic
// TLS block is a heap block that the thread's vector of blocks points to, scanned as one.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
