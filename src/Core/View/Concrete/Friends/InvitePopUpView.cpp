/*
 * Shows the offer to invite friends with its prize and passes the two presses on to the listener.
 * Awake wires the buttons; the panel itself is shown and hidden through SetPopupActive, apart from
 * the view that holds it.
 */
#include "Core/View/Concrete/Friends/InvitePopUpView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

#include <QQuickItem>

namespace Quadrel::Core {

void InvitePopUpView::Awake()
{
    MonoView::Awake();
    auto& invite = Engine::UiButton::Attach(GetNode(), Field("inviteButton"));
    invite.Item()->setProperty("text", QString::fromStdString(Util::Localized("invite_friend_popup_invite_button")));
    invite.AddOnClickListener(Weak(this, [this] { PressInvite(); }));
    Engine::UiButton::Attach(GetNode(), Field("closeButton")).AddOnClickListener(Weak(this, [this] { PressClose(); }));
    Platform::SetPlainText(Field("titleText"), Util::Localized("invite_friend_popup_title"));
}

void InvitePopUpView::SetPrizeAmount(std::int64_t amount)
{
    // The amount is formatted as chips first and then placed into the localized sentence.
    Platform::SetPlainText(Field("descriptionText"),
                           Util::LocalizedFormat("invite_friend_popup_invite_description", Util::ChipFormat(amount)));
}

void InvitePopUpView::SetPopupActive(bool active)
{
    Field("invitePanel").setVisible(active);
}

bool InvitePopUpView::IsPanelShown() const
{
    // True just when the panel's parents are visible as well, so it can be false after
    // SetPopupActive(true).
    return Field("invitePanel").isVisible();
}

std::string InvitePopUpView::Description() const
{
    return Field("descriptionText").property("text").toString().toStdString();
}

void InvitePopUpView::PressInvite()
{
    // Without a live listener the press is dropped.
    if (const auto listener = _listener.Lock())
        listener->OnInviteButtonPressed();
}

void InvitePopUpView::PressClose()
{
    if (const auto listener = _listener.Lock())
        listener->OnCloseButtonPressed();
}

} // namespace Quadrel::Core
