#pragma once

namespace Runtime::Memory {

/// Gives the pages that the allocator holds free back to the system. A long session frees as much as it allocates,
/// yet over hundreds of hands the allocator spreads its reuse over more and more of its free space, so that the
/// resident set creeps up while the memory in use does not; this undoes that at a quiet moment. It walks the whole
/// heap, a millisecond or so: call it where nothing moves by the frame, not in one.
void ReturnFreePages() noexcept;

} // namespace Runtime::Memory
