/*
 * Declares a popup that offers chip packages for sale while a countdown runs. Awake fills the
 * holder list that SetProducts later writes to. Presses and closing go to the handle stored by
 * SetListener.
 */
#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/Campaign/CampaignPopupView.h"
#include "Core/View/Concrete/Campaign/ChipOfferChipHolder.h"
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

#include <vector>

namespace Quadrel::Core {

/// The chip offer (ChipOffer.qml): the holders `chipHolder0`... up to `holderCount`, smallest package first.
class ChipOfferView final : public CampaignPopupView, public IChipOfferView
{
public:
    void SetListener(Handle<IRemoteCampaignListener> listener) override { _listener = std::move(listener); }
    void SetProducts(const std::vector<ProductItem>& products) override;
    void SetRemainingTime(std::int64_t remainingTime) override { StartCountdown(remainingTime); }

    // The view owns the holders, so the reference must not be kept longer than the view.
    const std::vector<std::unique_ptr<ChipOfferChipHolder>>& Holders() const { return _holders; }

protected:
    void Awake() override;
    void OnClose() override;

private:
    // Locked anew for each event; when the lock yields nothing, the event is dropped.
    Handle<IRemoteCampaignListener> _listener;
    // Held by pointer, so a holder keeps its address when the vector grows.
    std::vector<std::unique_ptr<ChipOfferChipHolder>> _holders;
};

} // namespace Quadrel::Core
