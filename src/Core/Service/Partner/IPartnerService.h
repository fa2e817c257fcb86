#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

/// The partner channels of the web API, as far as other features read them.
class IPartnerService : public virtual Object
{
public:
    /// The web API lets friends send each other daily chip gifts.
    virtual bool IsShowFriendGiftChipActive() const = 0;
};

} // namespace Quadrel::Core
