/*
 * Runs a popup that offers a personal chip prize to claim. Awake attaches the claim button and
 * fills the fixed texts, while SetPrizeAmount writes the formatted amount. A click goes through
 * PressClaim to the listener.
 */
#include "Core/View/Concrete/Campaign/JustForYouCampaignView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Campaign/WatchAdPopupView.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

using namespace ItemParts;

// The personal prize

void JustForYouCampaignView::Awake()
{
    AnimatedPopupMonoView::Awake();
    _claim = &Engine::UiButton::Attach(GetNode(), Field("claimButton"));
    _claim->Item()->setProperty("text", QString::fromStdString(Util::Localized("campaign_just_for_you_claim")));
    // Routed through the public PressClaim, so calling that has the same effect as a click.
    _claim->AddOnClickListener(Weak(this, [this] { PressClaim(); }));
    SetText(OptionalField("titleText"), Util::Localized("campaign_just_for_you_title"));
    SetText(OptionalField("freeText"), Util::Localized("campaign_just_for_you_free"));
}

AnimatedPopupData JustForYouCampaignView::GetAnimatedPopupData()
{
    // Dereferences _claim, so Awake must have run first.
    return {.Content = OptionalField("contentParent"), .StartDelayTime = 0, .RightButton = _claim->Item()};
}

void JustForYouCampaignView::SetPrizeAmount(std::int64_t campaignPrize)
{
    SetText(OptionalField("amountText"), Util::ChipFormat(campaignPrize));
}

void JustForYouCampaignView::PressClaim()
{
    // The press is dropped when no listener can be locked.
    if (const auto listener = _listener.Lock())
        listener->OnClaimButtonClicked();
}

} // namespace Quadrel::Core
