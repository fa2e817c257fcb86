/*
 * Declares a campaign popup that adds one chip offer, two alternative titles and a listener to the
 * shared campaign frame. The close button and the countdown come from the base class, which calls
 * back into OnClose when the popup is closed by its button.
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

/// The automatic campaign (AutoCampaign.qml): one holder `chipHolder`, the `discountText` badge and the two titles
/// `defaultTitle` and `freshUserTitle`.
class AutoCampaignView final : public CampaignPopupView, public IAutoCampaignView
{
public:
    void SetListener(Handle<IRemoteCampaignListener> listener) override { _listener = std::move(listener); }
    void SetGroup(std::int32_t group) override;
    void SetProducts(const std::vector<ProductItem>& products) override;
    // Each call stops the running countdown and starts again from the new value; a negative one
    // leaves the texts as they stand.
    void SetRemainingTime(std::int64_t remainingTime) override { StartCountdown(remainingTime); }

    // To be called only after Awake, which creates the holder.
    ChipOfferChipHolder& Holder() { return *_holder; }

protected:
    void Awake() override;
    void OnClose() override;

private:
    Handle<IRemoteCampaignListener> _listener;
    // Built in Awake because it needs the node and its QML item. It stays at one address, which
    // its click listener relies on.
    std::unique_ptr<ChipOfferChipHolder> _holder;
};

} // namespace Quadrel::Core
