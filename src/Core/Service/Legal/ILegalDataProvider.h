#pragma once

#include "Runtime/Task.h"

#include <string>

namespace Quadrel::Core {

/// The addresses of the privacy portal's pages, each signed in with the player's compliance PIN. A failed PIN
/// lookup answers empty text; an address is never written to the log, since it carries the PIN.
class ILegalDataProvider : public virtual Object
{
public:
    /// The page where the player asks for a copy of the data kept about them.
    virtual Task<std::string> GetDataRequestUrl() = 0;
};

} // namespace Quadrel::Core
