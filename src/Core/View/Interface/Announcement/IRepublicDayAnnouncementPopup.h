#pragma once

#include "Core/View/Interface/Announcement/IRepublicDayAnnouncementListener.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

#include <cstdint>

namespace Quadrel::Core {

/// The special-day gift: the amount of chips and the claim button.
class IRepublicDayAnnouncementPopup : public virtual IView
{
public:
    virtual void SetListener(Handle<IRepublicDayAnnouncementListener> listener) = 0;
    virtual void SetAmount(std::int64_t amount) = 0;
};

} // namespace Quadrel::Core
