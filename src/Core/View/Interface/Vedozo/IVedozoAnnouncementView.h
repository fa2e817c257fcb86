#pragma once

#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Vedozo/IVedozoAnnouncementListener.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The popup that invites a player who has not joined the running race to play.
class IVedozoAnnouncementView : public virtual IView
{
public:
    virtual void SetListener(Handle<IVedozoAnnouncementListener> listener) = 0;
};

} // namespace Quadrel::Core
