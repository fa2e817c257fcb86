#pragma once

#include <QtGlobal>

namespace Platform {

/// While alive, Qt's own messages pass on to the handler that was installed before, with the query of every web
/// address in them cut off. Qt names the whole address it was asked to open when no browser takes it, and the
/// addresses the game opens may carry a one-time credential in their query. Main thread only; not nestable.
class ScopedQueryRedaction
{
public:
    ScopedQueryRedaction();
    ~ScopedQueryRedaction();
    ScopedQueryRedaction(const ScopedQueryRedaction&) = delete;
    ScopedQueryRedaction& operator=(const ScopedQueryRedaction&) = delete;
};

} // namespace Platform
