#pragma once

#include "Core/View/Interface/IView.h"

#include <cstdint>

namespace Quadrel::Core {

class IInvitePopUpListener : public virtual Object
{
public:
    virtual void OnInviteButtonPressed() = 0;
    virtual void OnCloseButtonPressed() = 0;
};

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
