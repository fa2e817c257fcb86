/*
 * Declares a campaign popup that offers a fixed number of products and reports purchases and
 * closing to its listener. The products given to SetProducts stay in the view, since a press
 * brings just an index and the listener is handed the whole product.
 */
#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/Campaign/CampaignPopupView.h"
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

/// The sub-package offer (SubPackageCampaign.qml): `descriptionText` and the items `item0`...`item2`, each a button
/// with `amount`, `amountLower` and `price`.
class SubPackageCampaignView : public CampaignPopupView, public ISubPackageCampaignView
{
public:
    // Both the number of item fields looked up and the fewest products SetProducts accepts.
    static constexpr std::size_t ItemCount = 3;

    void SetListener(Handle<IRemoteCampaignListener> listener) override { _listener = std::move(listener); }
    void SetProducts(const std::vector<ProductItem>& products) override;
    // This popup shows no countdown, so the time is dropped.
    void SetRemainingTime(std::int64_t) override {}
    void SetDescription(const std::string& description, const std::string& langCode) override;

    // Takes a zero-based index; one past the end of the stored products is ignored.
    void PressItem(std::size_t index);

protected:
    void Awake() override;
    void OnClose() override;

private:
    Handle<IRemoteCampaignListener> _listener;
    // In item order: element 0 belongs to `item0`.
    std::vector<ProductItem> _productItems;
};

} // namespace Quadrel::Core
