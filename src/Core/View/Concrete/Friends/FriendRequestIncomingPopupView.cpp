/*
 * Shows one incoming friend request and turns its two buttons into a yes-or-no answer. `FillView`
 * writes the sender's data into the QML fields, and both presses end in `Answer`, which does
 * nothing once the listener is gone.
 */
#include "Core/View/Concrete/Friends/FriendRequestIncomingPopupView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

#include <QQuickItem>

namespace Quadrel::Core {

void FriendRequestIncomingPopupView::Awake()
{
    MonoView::Awake();
    auto& accept = Engine::UiButton::Attach(GetNode(), Field("acceptButton"));
    accept.Item()->setProperty("text", QString::fromStdString(Util::Localized("friend_request_accept")));
    accept.AddOnClickListener(Weak(this, [this] { PressAccept(); }));
    // Closing is an answer too: the listener gets false, just as accepting gives true.
    Engine::UiButton::Attach(GetNode(), Field("closeButton")).AddOnClickListener(Weak(this, [this] { PressClose(); }));
}

void FriendRequestIncomingPopupView::FillView(const std::string& userName, std::int64_t chip, const std::string& url)
{
    Platform::SetPlainText(Field("messageText"), Util::LocalizedFormat("incoming_friend_request", userName));
    Platform::SetPlainText(Field("nameText"), userName);
    // The digits as they are: no grouping, no abbreviation.
    Platform::SetPlainText(Field("chipsText"), std::to_string(chip));
    // The face gets the name's first letter in upper case, "anna" giving "A"; an empty name gives
    // an empty initial.
    if (QQuickItem* face = OptionalField("picture"))
        face->setProperty("initial", QString::fromStdString(userName).left(1).toUpper());
    // There is one face, so slot 0 is the only one used, and the callback of `_picture` ignores
    // the index.
    _picture.Set(0, url);
}

void FriendRequestIncomingPopupView::Answer(bool accepted)
{
    if (const auto listener = _listener.Lock())
        listener->OnButtonPressed(accepted);
}

// Reads the text back from the QML field, so it tells what is displayed.
std::string FriendRequestIncomingPopupView::Message() const
{
    return Field("messageText").property("text").toString().toStdString();
}

std::string FriendRequestIncomingPopupView::Chips() const
{
    return Field("chipsText").property("text").toString().toStdString();
}

} // namespace Quadrel::Core
