/*
 * Fills two labels with player ids once, when the component wakes. Awake gathers the user context
 * and the anonymous id, PlayerIdSetByGame formats the first, and SetLabelText writes both and puts
 * "N/A" in place of blank text.
 */
#include "Tools/AdsDebug/ZuvaPlayerIdManager.h"

#include "Packages/CorvaneAds/Context/UserContext.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Strings.h"
#include "Tools/AdsDebug/PanelLooks.h"

namespace Corvane::Ads::DebugMenu {

ZuvaPlayerIdManager::ZuvaPlayerIdManager(QQuickItem* playerIdText, QQuickItem* anonymousVyidText) :
    _playerIdText(playerIdText), _anonymousVyidText(anonymousVyidText)
{}

std::string ZuvaPlayerIdManager::PlayerIdSetByGame(const UserContext* userContext)
{
    const OptionalText id = userContext ? userContext->PlayerId() : std::nullopt;
    // The condition covers a null context, an absent id and a blank one. An id of "42" gives
    // "18:42".
    return !id || Runtime::IsBlank(*id) ? "N/A" : "18:" + *id;
}

void ZuvaPlayerIdManager::SetLabelText(QQuickItem* label, const std::string& text)
{
    if (label)
        label->setProperty("text", PanelLooks::ToQt(Runtime::IsBlank(text) ? "N/A" : text));
}

void ZuvaPlayerIdManager::Awake()
{
    const auto manager = ZuvaManager::Instance();
    // Each step may be missing, and a null user is passed on because PlayerIdSetByGame accepts it.
    const UserContext* user = manager && manager->Context() ? manager->Context()->GetUserContext().get() : nullptr;
    SetLabelText(_playerIdText, PlayerIdSetByGame(user));
    const bool managed = manager && manager->IsUniZuva();
    // The native side is asked only when the manager is absent or IsUniZuva is false. An absent id
    // becomes empty text, which SetLabelText shows as "N/A".
    SetLabelText(_anonymousVyidText, managed ? "N/A" : NativeInterface::GetAnonymousVyid().value_or(""));
}

} // namespace Corvane::Ads::DebugMenu
