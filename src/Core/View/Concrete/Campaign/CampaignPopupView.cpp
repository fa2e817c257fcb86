#include "Core/View/Concrete/Campaign/CampaignPopupView.h"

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

// The popups' frame

void CampaignPopupView::Awake()
{
    AnimatedPopupMonoView::Awake();
    if (QQuickItem* close = OptionalField("closeButton"))
        Engine::UiButton::Attach(GetNode(), *close).AddOnClickListener(Weak(this, [this] { OnClose(); }));
}

AnimatedPopupData CampaignPopupView::GetAnimatedPopupData()
{
    return {.Content = OptionalField("contentParent"), .StartDelayTime = 0};
}

void CampaignPopupView::PressClose()
{
    OnClose();
}

void CampaignPopupView::StartCountdown(std::int64_t seconds)
{
    // Optional: only the automatic campaign and the chip offer count down; the sub-package offers have no clock.
    _countdown.Start(*this, seconds, OptionalField("hourText"), OptionalField("minText"), OptionalField("secondText"));
}

std::string CampaignPopupView::CountdownText() const
{
    // Optional: as above, a sub-package offer has no clock to read.
    return TextOf(OptionalField("hourText")) + ":" + TextOf(OptionalField("minText")) + ":" +
           TextOf(OptionalField("secondText"));
}

} // namespace Quadrel::Core
