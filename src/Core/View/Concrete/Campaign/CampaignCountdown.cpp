#include "Core/View/Concrete/Campaign/CampaignCountdown.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Campaign/WatchAdPopupView.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

#include <QQuickItem>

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
    while (seconds >= 0) {
        const auto parts = CampaignCountdownParts(TimeSpan::FromSeconds(seconds));
        SetText(hours, parts[0]);
        SetText(minutes, parts[1]);
        SetText(secondsText, parts[2]);
        --seconds;
        co_await Platform::Wait::Seconds{1};
    }
}

} // namespace Quadrel::Core
