#pragma once

#include "Core/View/Interface/Friends/IInvitePopUpListener.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

#include <cstdint>

namespace Quadrel::Core {

/// The offer to invite friends for chips, shown after the player ran out of chips at a table: the reward line, an
/// invite and a close button, on a panel that stays hidden until the kick message is confirmed.
class IInvitePopUpView : public virtual IView
{
public:
    virtual void SetListener(Handle<IInvitePopUpListener> listener) = 0;
    virtual void SetPrizeAmount(std::int64_t amount) = 0;
    virtual void SetPopupActive(bool active) = 0;
};

} // namespace Quadrel::Core
