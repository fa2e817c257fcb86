/*
 * `GiftAnnouncementView` finds its labels and claim button in the QML by name and turns a click
 * into the virtual `OnClaim`. The two popups below build their texts from an amount, put them in
 * through `SetTexts` and hand the claim to their listener. `Awake` must run before the button
 * methods, since it sets the `_claim` they dereference.
 */
#include "Core/View/Concrete/Announcement/AnnouncementViews.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

#include <QQuickItem>

namespace Quadrel::Core {

void GiftAnnouncementView::Awake()
{
    AnimatedPopupMonoView::Awake();
    _claim = &Engine::UiButton::Attach(GetNode(), Field("claimButton"));
    // This general label stands until `SetClaimText` replaces it, as the Republic Day popup does.
    _claim->Item()->setProperty("text", QString::fromStdString(Util::Localized("announcement_claim")));
    _claim->AddOnClickListener(Weak(this, [this] { OnClaim(); }));
}

AnimatedPopupData GiftAnnouncementView::GetAnimatedPopupData()
{
    return {.Content = OptionalField("contentParent"), .StartDelayTime = 0, .RightButton = _claim->Item()};
}

void GiftAnnouncementView::SetTexts(const std::string& title, const std::string& message, const std::string& amount)
{
    Platform::SetPlainText(Field("titleText"), title);
    Platform::SetPlainText(Field("messageText"), message);
    Platform::SetPlainText(Field("amountText"), amount);
}

void GiftAnnouncementView::SetClaimText(const std::string& text)
{
    _claim->Item()->setProperty("text", QString::fromStdString(text));
}

std::string GiftAnnouncementView::Title() const
{
    // Read back from the QML item, so the answer is what the label holds now.
    return Field("titleText").property("text").toString().toStdString();
}

std::string GiftAnnouncementView::Message() const
{
    return Field("messageText").property("text").toString().toStdString();
}

std::string GiftAnnouncementView::ClaimText() const
{
    return _claim->Item()->property("text").toString().toStdString();
}

std::string GiftAnnouncementView::Amount() const
{
    return Field("amountText").property("text").toString().toStdString();
}

void GiftAnnouncementView::PressClaim()
{
    // Takes the same path as a click, through the subclass's `OnClaim`.
    OnClaim();
}

void WelcomeToNovumView::Fill(const std::string& message, std::int64_t amount)
{
    // The title names the gift in short; the chips under it are written in full.
    SetTexts(Util::LocalizedFormat("welcome_to_novum_popup_title", Util::ChipFormat(amount, false, false)), message,
             Util::ChipFormat(amount, false, true));
}

void WelcomeToNovumView::OnClaim()
{
    // When the handle yields no listener, the press does nothing.
    if (const auto listener = _listener.Lock())
        listener->OnClaimButtonPressed();
}

void RepublicDayAnnouncementPopup::SetAmount(std::int64_t amount)
{
    // One formatted string fills the description, the amount and the button, so the three show the
    // same figure.
    const std::string chips = Util::NumberToString(amount);
    SetTexts(Util::Localized("announcement_republic_day_title"),
             Util::LocalizedFormat("republic_day_popup_description_text", chips), chips);
    SetClaimText(Util::LocalizedFormat("republic_day_popup_button_text", chips));
}

void RepublicDayAnnouncementPopup::OnClaim()
{
    if (const auto listener = _listener.Lock())
        listener->OnClaimButtonPressed();
}

} // namespace Quadrel::Core
