#pragma once

#include "Runtime/Event.h"

namespace Quadrel::Core {

/// Asks, when its experiment wants it, for the player's consent to the video-privacy terms and records it.
class IVppaService : public virtual Object
{
public:
    virtual Event<>& OnVppaDialogShowRequired() = 0;
    virtual Event<>& OnVppaApproved() = 0;
    /// True when the dialog is due; then it has been asked for.
    virtual bool CheckVppaDialogAvailable() = 0;
    /// The player accepted: recorded and saved before `OnVppaApproved` is raised.
    virtual void SetApproved() = 0;
};

} // namespace Quadrel::Core
