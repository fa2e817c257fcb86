#pragma once

namespace Runtime::Memory {

/// Gives the pages that the allocator holds free back to the system. A long session frees as much as it allocates,
/// yet over hundreds of hands the allocator spreads its reuse over more and more of its free space, so that the
/// resident set creeps up while the memory in use does not; this undoes that. It walks the whole heap on the calling
/// thread: call it once at the end of a stretch of work, not at every frame.
void ReturnFreePages() noexcept;

} // namespace Runtime::Memory
