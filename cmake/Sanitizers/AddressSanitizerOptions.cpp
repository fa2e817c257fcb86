// Linked into every program of a build under the address sanitizer: the runtime's defaults for programs that run
// for a long time, the game among them. ASAN_OPTIONS still overrides each of them.

/// Free pages of the allocator go back to the system once a second: a burst of allocations (a large frame read, a
/// flood of messages) is not held for the rest of the run. The checks are the same; only memory that no chunk uses
/// is returned.
extern "C" const char* __asan_default_options()
{
    return "allocator_release_to_os_interval_ms=1000";
}
