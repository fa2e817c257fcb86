#pragma once

#include "Core/Model/Legal/UserBannedData.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Privacy/IBanPopupListener.h"
#include "Runtime/Handle.h"

#include <string>

namespace Quadrel::Core {

/// The chat ban and the device-limit ban leave the game usable: their notice may be closed.
constexpr bool IsBanNoticeClosable(BanType type)
{
    return type == BanType::Chat || type == BanType::FacebookLoginLimitRestrictedDevice;
}

/// The notice of a ban: its message, the data-request button for a ban of the account, and a close button for the
/// bans that leave the game usable.
class IBanPopupView : public virtual IView
{
public:
    virtual void SetBanMessage(BanType banType, const std::string& message) = 0;
    /// Without the privacy portal there is no data request to offer.
    virtual void HideDataRequest() = 0;
    virtual void SetListener(Handle<IBanPopupListener> listener) = 0;
};

} // namespace Quadrel::Core
