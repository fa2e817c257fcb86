#pragma once

#include "Core/View/Interface/Campaign/ISpecialOfferProxyButton.h"
#include "Runtime/Handle.h"
#include "Runtime/IDisposable.h"

#include <vector>

namespace Quadrel::Core {

/// Drives the main screen's offer button: the campaign service's entries, ordered by priority (equal priorities keep
/// their order), and the first of them on the button; no entry hides it.
class SpecialOfferProxyController final : public IDisposable
{
public:
    void SetButtonView(Handle<ISpecialOfferProxyButton> button);
    void Fill(const std::vector<CampaignProxy>& proxies);
    void ShowNextOffer();
    /// Redraws the button's texts in the new language.
    void OnLanguageUpdated() { ShowNextOffer(); }
    void Dispose() override { _offers.clear(); }

    const std::vector<OfferData>& Offers() const { return _offers; }

private:
    Handle<ISpecialOfferProxyButton> _button;
    std::vector<OfferData> _offers;
};

} // namespace Quadrel::Core
