#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/Campaign/CampaignCountdown.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/Campaign/IAutoCampaignView.h"
#include "Core/View/Interface/Campaign/ICampaignView.h"
#include "Core/View/Interface/Campaign/IChipOfferView.h"
#include "Core/View/Interface/Campaign/IJustForYouCampaignListener.h"
#include "Core/View/Interface/Campaign/IJustForYouCampaignView.h"
#include "Core/View/Interface/Campaign/IRemoteCampaignListener.h"
#include "Core/View/Interface/Campaign/ISubPackageCampaignView.h"
#include "Platform/Scene/Routine.h"

namespace Quadrel::Core {

/// The popups' shared wiring: the close button `closeButton`, the bounce of `contentParent`, and the countdown
/// texts `hourText`, `minText`, `secondText` where the popup has them.
class CampaignPopupView : public AnimatedPopupMonoView
{
public:
    void PressClose();
    std::string CountdownText() const;

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;
    void StartCountdown(std::int64_t seconds);
    virtual void OnClose() = 0;

private:
    CampaignCountdown _countdown;
};

} // namespace Quadrel::Core
