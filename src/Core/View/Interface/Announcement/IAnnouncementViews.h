#pragma once

#include "Core/View/Interface/IView.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

class IRepublicDayAnnouncementListener : public virtual Object
{
public:
    virtual void OnClaimButtonPressed() = 0;
};

/// The special-day gift: the amount of chips and the claim button.
class IRepublicDayAnnouncementPopup : public virtual IView
{
public:
    virtual void SetListener(Handle<IRepublicDayAnnouncementListener> listener) = 0;
    virtual void SetAmount(std::int64_t amount) = 0;
};

class IWelcomeToNovumListener : public virtual Object
{
public:
    virtual void OnClaimButtonPressed() = 0;
};

/// The welcome gift: the server's greeting in the player's language, the amount of chips and the claim button.
class IWelcomeToNovumView : public virtual IView
{
public:
    virtual void SetListener(Handle<IWelcomeToNovumListener> listener) = 0;
    virtual void Fill(const std::string& message, std::int64_t amount) = 0;
};

} // namespace Quadrel::Core
