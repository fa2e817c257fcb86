/*
 * Drives a popup that promotes an offer wall for chips or tickets. Awake attaches the buttons and
 * sets the title texts, and SetData then chooses the icon, the title and the button's text.
 * Presses go through PressPromo and PressClose to the listener; neither method hides the popup
 * itself.
 */
#include "Core/View/Concrete/Campaign/OfferWallPromoPopUp.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Random.h"

#include <QQuickItem>

namespace Quadrel::Core {

using namespace ItemParts;

// The offer wall's promotion

void OfferWallPromoPopUp::Awake()
{
    AnimatedPopupMonoView::Awake();
    // Kept in a member because GetAnimatedPopupData needs its item later; the close button is used
    // only here.
    _promo = &Engine::UiButton::Attach(GetNode(), Field("promoButton"));
    _promo->AddOnClickListener(Weak(this, [this] { PressPromo(); }));
    Engine::UiButton::Attach(GetNode(), Field("closeButton")).AddOnClickListener(Weak(this, [this] { PressClose(); }));
    SetText(OptionalField("titleChip"), Util::Localized("tapjoy_promo_chip_title"));
    SetText(OptionalField("titleTicket"), Util::Localized("tapjoy_promo_ticket_title"));
}

AnimatedPopupData OfferWallPromoPopUp::GetAnimatedPopupData()
{
    // _promo is null before Awake, so this must be called after it.
    return {.Content = OptionalField("contentParent"), .StartDelayTime = 0, .RightButton = _promo->Item()};
}

void OfferWallPromoPopUp::SetData(TapJoy::PlacementType placement, std::int32_t multiplier)
{
    const bool tickets = placement == TapJoy::PlacementType::TicketsOfferWall;
    const bool chips = placement == TapJoy::PlacementType::ChipsOfferWall;
    if (QQuickItem* icon = OptionalField("ticketIcon"))
        icon->setVisible(tickets);
    // The chips icon is the fallback for any placement but the ticket wall, while the titles need
    // an exact match.
    if (QQuickItem* icon = OptionalField("chipsIcon"))
        icon->setVisible(!tickets);
    if (QQuickItem* title = OptionalField("titleChip"))
        title->setVisible(chips);
    if (QQuickItem* title = OptionalField("titleTicket"))
        title->setVisible(tickets);
    // By now the icons and titles have been switched; only the button keeps its earlier text.
    if (multiplier == 0) {
        Logger::Error(
            "[OfferWallPromoPopUp]::[SetButtonText]: If multiplier is 0, this popup shouldn't have been opened.");
        return;
    }
    // A multiplier of 1 gets a plain text that depends on the wall; 3, say, is put into a text
    // shared by both walls.
    const std::string text =
        multiplier == 1 ? Util::Localized(chips ? "tapjoy_promo_chip_default_text" : "tapjoy_promo_ticket_default_text")
                        : Util::LocalizedFormat("tapjoy_promo_multiplier_text", multiplier);
    SetText(OptionalField("promoButtonText"), text);
}

void OfferWallPromoPopUp::PressPromo()
{
    if (const auto listener = _listener.Lock())
        listener->OnPromoButtonClicked();
}

void OfferWallPromoPopUp::PressClose()
{
    if (const auto listener = _listener.Lock())
        listener->OnCloseButtonClicked();
}

std::string OfferWallPromoPopUp::ButtonText() const
{
    // Read back from the label, so it tells what the popup displays and not what SetData was
    // given.
    const QQuickItem* label = OptionalField("promoButtonText");
    return label ? label->property("text").toString().toStdString() : "";
}

} // namespace Quadrel::Core
