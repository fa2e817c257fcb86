/*
 * Wires the notification request popup: Awake fills the fixed texts and attaches both buttons, and
 * SetData adds the title with the user's name. Clicks run through PressAccept and PressClose,
 * which hand them to the listener.
 */
#include "Core/View/Concrete/Notification/NotificationConsentView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

#include <QQuickItem>

namespace Quadrel::Core {

void NotificationConsentView::Awake()
{
    AnimatedPopupMonoView::Awake();
    auto& accept = Engine::UiButton::Attach(GetNode(), Field("acceptButton"));
    accept.Item()->setProperty("text", QString::fromStdString(Util::Localized("notification_consent_accept_button")));
    accept.AddOnClickListener(Weak(this, [this] { PressAccept(); }));
    // Kept for GetAnimatedPopupData, which passes it on as the right button; until Awake has run,
    // that entry is null.
    _accept = accept.Item();
    Engine::UiButton::Attach(GetNode(), Field("closeButton")).AddOnClickListener(Weak(this, [this] { PressClose(); }));
    Platform::SetPlainText(Field("descriptionText"), Util::Localized("notification_consent_desc_daily_bonus_1"));
}

AnimatedPopupData NotificationConsentView::GetAnimatedPopupData()
{
    return {.Content = OptionalField("contentParent"), .StartDelayTime = 0, .LeftButton = {}, .RightButton = _accept};
}

void NotificationConsentView::SetData(const std::string& userName)
{
    Platform::SetPlainText(Field("titleText"), Util::LocalizedFormat("notification_consent_title", userName));
}

std::string NotificationConsentView::Title() const
{
    // Reads the text back from the item, so it gives what is displayed and needs no copy of the
    // name.
    return Field("titleText").property("text").toString().toStdString();
}

void NotificationConsentView::PressAccept()
{
    // A direct call takes the same path as a click, and without a listener neither has an effect.
    if (const auto listener = _listener.Lock())
        listener->OnApproveButtonPressed();
}

void NotificationConsentView::PressClose()
{
    if (const auto listener = _listener.Lock())
        listener->OnCloseButtonPressed();
}

} // namespace Quadrel::Core
