// Linked into the sanitizer builds of the programs that start the toolkit.
//
// LeakSanitizer checks at exit, after the toolkit's plugins and the
// libraries they pulled in (Mesa's drivers through EGL, on Wayland) have
// been unloaded. A leak inside one of them then comes from an "unknown
// module" that no suppression can name, and any point release of a
// third-party library can turn the suite red. Unloading nothing keeps every
// module mapped and named until the check; for a process that is about to
// exit, that changes nothing else.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}
