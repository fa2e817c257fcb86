#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/Campaign/IAutoCampaignView.h"
#include "Core/View/Interface/Campaign/ICampaignView.h"
#include "Core/View/Interface/Campaign/IChipOfferView.h"
#include "Core/View/Interface/Campaign/IJustForYouCampaignView.h"
#include "Core/View/Interface/Campaign/IRemoteCampaignListener.h"
#include "Core/View/Interface/Campaign/ISubPackageCampaignView.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/RoutineHandle.h"

#include <QPointer>

namespace Quadrel::Core {

/// The countdown of a sales popup: hours in full, minutes and seconds in three texts, ticking each second until it
/// has shown zero; the last value stays.
class CampaignCountdown
{
public:
    /// Shows `seconds` and counts down from it on `owner`'s frames; a negative time shows nothing.
    void Start(Platform::Component& owner, std::int64_t seconds, QQuickItem* hours, QQuickItem* minutes,
               QQuickItem* secondsText);

private:
    static Platform::Routine Run(std::int64_t seconds, QPointer<QQuickItem> hours, QPointer<QQuickItem> minutes,
                                 QPointer<QQuickItem> secondsText);

    Platform::Component* _owner = nullptr;
    Platform::RoutineHandle _routine;
};

} // namespace Quadrel::Core
