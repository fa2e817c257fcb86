/*
 * Makes glibc's allocator hand its free memory back to the system; under other C libraries it does
 * nothing.
 */
#include "Runtime/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Runtime::Memory {

void ReturnFreePages() noexcept
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace Runtime::Memory
