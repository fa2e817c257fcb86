/*
 * Declares a popup with a prize amount and a button to claim it. The amount and the listener are
 * set from outside, and Awake binds the button. Its click arrives at PressClaim, which tells the
 * listener.
 */
#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/Campaign/IAutoCampaignView.h"
#include "Core/View/Interface/Campaign/ICampaignView.h"
#include "Core/View/Interface/Campaign/IChipOfferView.h"
#include "Core/View/Interface/Campaign/IJustForYouCampaignListener.h"
#include "Core/View/Interface/Campaign/IJustForYouCampaignView.h"
#include "Core/View/Interface/Campaign/IRemoteCampaignListener.h"
#include "Core/View/Interface/Campaign/ISubPackageCampaignView.h"
#include "Platform/Scene/Routine.h"
#include "Runtime/Handle.h"

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The personal prize (JustForYou.qml): `titleText`, `freeText`, `amountText` and the `claimButton`.
class JustForYouCampaignView final : public AnimatedPopupMonoView, public IJustForYouCampaignView
{
public:
    void SetListener(Handle<IJustForYouCampaignListener> listener) override { _listener = std::move(listener); }
    void SetPrizeAmount(std::int64_t campaignPrize) override;

    // The handler of the button's click; public, so a press can also be triggered from code.
    void PressClaim();

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    Handle<IJustForYouCampaignListener> _listener;
    // Null until Awake has attached the button; GetAnimatedPopupData uses it without a check.
    Engine::UiButton* _claim = nullptr;
};

} // namespace Quadrel::Core
