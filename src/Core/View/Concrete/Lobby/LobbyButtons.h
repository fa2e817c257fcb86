#pragma once

#include "Core/View/Interface/Lobby/ILobbyButtonsListener.h"
#include "Engine/Buttons/UiButton.h"
#include "Runtime/Handle.h"

#include <utility>

namespace Quadrel::Core {

/// Attaches those of the lobby's shared buttons (`friendsButton`, `leaderboardButton`, `settingsButton`,
/// `feedbackButton`) that `find` finds in a view's QML, to the view's `node`; a press goes to whatever listener
/// `listener`, a field of the view `owner`, holds then.
template <class Listener, class Find>
void AttachLobbyButtons(Platform::Node& node, const Object& owner, Find find, const Handle<Listener>& listener)
{
    for (const auto& [field, report] : {std::pair{"friendsButton", &ILobbyButtonsListener::OnFriendButtonPressed},
                                        {"leaderboardButton", &ILobbyButtonsListener::OnLeaderboardButtonPressed},
                                        {"settingsButton", &ILobbyButtonsListener::OnSettingsButtonPressed},
                                        {"feedbackButton", &ILobbyButtonsListener::OnFeedbackButtonPressed}}) {
        QQuickItem* item = find(field);
        if (!item)
            continue;
        Engine::UiButton::Attach(node, *item).AddOnClickListener(Weak(&owner, [&listener, report] {
            if (const auto target = listener.Lock())
                (static_cast<ILobbyButtonsListener&>(*target).*report)();
        }));
    }
}

} // namespace Quadrel::Core
