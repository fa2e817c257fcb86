/*
 * Binds the popup's QML fields to a few text setters and getters and routes the claim button to
 * `OnClaim`, which subclasses supply. No text is cached here: the QML items hold it and the
 * getters read it from them. `Awake` comes before any use of the button, as it sets `_claim`.
 */
#include "Core/View/Concrete/Announcement/GiftAnnouncementView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

void GiftAnnouncementView::Awake()
{
    AnimatedPopupMonoView::Awake();
    _claim = &Engine::UiButton::Attach(GetNode(), Field("claimButton"));
    // A general label to start with; a subclass may put its own through `SetClaimText`.
    _claim->Item()->setProperty("text", QString::fromStdString(Util::Localized("announcement_claim")));
    _claim->AddOnClickListener(Weak(this, [this] { OnClaim(); }));
}

AnimatedPopupData GiftAnnouncementView::GetAnimatedPopupData()
{
    // `_claim` is dereferenced here, so this data can be asked for only after the button is
    // attached.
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
    OnClaim();
}

} // namespace Quadrel::Core
