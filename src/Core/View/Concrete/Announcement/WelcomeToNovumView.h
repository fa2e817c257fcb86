/*
 * Declares a gift popup that is filled with a ready message and a chip amount, and that hands its
 * claim press to a listener held by handle.
 */
#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/Announcement/GiftAnnouncementView.h"
#include "Core/View/Interface/Announcement/IRepublicDayAnnouncementListener.h"
#include "Core/View/Interface/Announcement/IRepublicDayAnnouncementPopup.h"
#include "Core/View/Interface/Announcement/IWelcomeToNovumListener.h"
#include "Core/View/Interface/Announcement/IWelcomeToNovumView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class WelcomeToNovumView final : public GiftAnnouncementView, public IWelcomeToNovumView
{
public:
    void SetListener(Handle<IWelcomeToNovumListener> listener) override { _listener = std::move(listener); }
    void Fill(const std::string& message, std::int64_t amount) override;

protected:
    void OnClaim() override;

private:
    // Locked at each claim press, so a press while no listener can be reached does nothing.
    Handle<IWelcomeToNovumListener> _listener;
};

} // namespace Quadrel::Core
