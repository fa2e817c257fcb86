/*
 * Fill rebuilds and sorts the offer list, then ShowNextOffer draws its first entry without
 * removing it, so repeated calls show the same offer until the next Fill.
 */
#include "Core/Controller/Concrete/Campaign/SpecialOfferProxyController.h"

#include "Core/Utils/StableSort.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

void SpecialOfferProxyController::SetButtonView(Handle<ISpecialOfferProxyButton> button)
{
    _button = std::move(button);
    // A new button starts hidden even when offers are already held; the next Fill or ShowNextOffer
    // reveals it.
    if (const auto live = _button.Lock())
        live->SetShown(false);
}

void SpecialOfferProxyController::Fill(const std::vector<CampaignProxy>& proxies)
{
    _offers.clear();
    for (const CampaignProxy& proxy : proxies)
        _offers.push_back(OfferData::Of(proxy));
    StableSort(_offers.begin(), _offers.end(), {}, &OfferData::Priority);
    ShowNextOffer();
}

void SpecialOfferProxyController::ShowNextOffer()
{
    const auto button = _button.Lock();
    if (!button)
        return;
    if (_offers.empty()) {
        button->SetShown(false);
        return;
    }
    button->SetShown(true);
    button->SetCurrentOffer(_offers.front());
}

} // namespace Quadrel::Core
