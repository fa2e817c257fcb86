#include "Core/View/Concrete/Campaign/CampaignCountdown.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Campaign/WatchAdPopupView.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Runtime/IClock.h"

#include <QQuickItem>

#include <algorithm>

namespace Quadrel::Core {

using namespace ItemParts;

// The countdown

void CampaignCountdown::Start(Platform::Component& owner, std::int64_t seconds, QQuickItem* hours, QQuickItem* minutes,
                              QQuickItem* secondsText)
{
    if (_owner && _routine)
        _owner->StopRoutine(_routine);
    _owner = &owner;
    _routine = owner.StartRoutine(Run(seconds, hours, minutes, secondsText));
}

Platform::Routine CampaignCountdown::Run(std::int64_t seconds, QPointer<QQuickItem> hours, QPointer<QQuickItem> minutes,
                                         QPointer<QQuickItem> secondsText)
{
    // The steps fall on the clock's whole seconds, where the offer buttons and the timer rhythm step too, so that a
    // popup's countdown and those beneath it change in one frame: a second costs one redraw, not one for each.
    const std::int64_t origin = Clock::Current().Elapsed().FloorSeconds();
    while (true) {
        const std::int64_t second = std::max(origin, Clock::Current().Elapsed().FloorSeconds());
        const std::int64_t left = seconds - (second - origin);
        if (left < 0)
            co_return;
        const auto parts = CampaignCountdownParts(TimeSpan::FromSeconds(static_cast<double>(left)));
        for (const auto& [label, text] :
             {std::pair{hours.data(), parts[0]}, {minutes.data(), parts[1]}, {secondsText.data(), parts[2]}})
            if (label)
                Platform::SetCountdownText(*label, text);
        co_await Platform::Wait::NextWholeSecond{};
    }
}

} // namespace Quadrel::Core
