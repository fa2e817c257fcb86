#pragma once

#include "Core/Service/Friends/FriendModels.h"
#include "Core/Utils/Events/Error.h"
#include "Runtime/Task.h"

#include <optional>
#include <string>

namespace Quadrel::Core {

/// The web API's chip gifts between friends, one queued operation per call. The tasks never fault.
class IFriendGiftChipOperations : public virtual Object
{
public:
    /// Absent when the fetch failed.
    virtual Task<std::optional<FriendGiftChipStatusModel>> FetchStatus() = 0;
    /// `uids` are decimal ids joined by ","; null on success, the web error otherwise.
    virtual Task<ErrorPtr> Send(std::string uids) = 0;
    /// The chips collected; 0 when the collect failed.
    virtual Task<std::int64_t> Collect(std::string uids) = 0;
};

} // namespace Quadrel::Core
