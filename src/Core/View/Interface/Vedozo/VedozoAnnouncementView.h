#pragma once

#include "Core/View/Interface/IView.h"

namespace Quadrel::Core {

class IVedozoAnnouncementListener : public virtual Object
{
public:
    virtual void OnCloseButtonPressed() = 0;
    virtual void OnPlayNowButtonPressed() = 0;
};

/// The popup that invites a player who has not joined the running race to play.
class IVedozoAnnouncementView : public virtual IView
{
public:
    virtual void SetListener(Handle<IVedozoAnnouncementListener> listener) = 0;
};

} // namespace Quadrel::Core
