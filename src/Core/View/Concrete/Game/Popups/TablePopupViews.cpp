/*
 * Builds the table that ties view names to the classes and string pairs that ViewOf takes for
 * them.
 */
#include "Core/View/Concrete/Game/Popups/TablePopupViews.h"

#include "Core/View/Concrete/Animations/CurrencyAnimationView.h"
#include "Core/View/Concrete/Game/Chat/ChatBubbleView.h"
#include "Core/View/Concrete/Game/Chat/ChatView.h"
#include "Core/View/Concrete/Game/InfoBar/InfoBarView.h"
#include "Core/View/Concrete/Game/Popups/EndGamePopupView.h"
#include "Core/View/Concrete/Game/Popups/StartGamePopUpView.h"
#include "Core/View/Concrete/LevelUp/HowToPlayView.h"
#include "Core/View/Concrete/LevelUp/LevelUpView.h"

namespace Quadrel::Core {

// A new view here needs its header included above and a row below; the vector is built afresh on
// every call.
std::vector<ViewRefPair> TablePopupViews()
{
    // One class may serve several rows: the three currency animations share CurrencyAnimationView
    // and differ in their second string. That string need not match the ViewName, as LevelUp goes
    // with "LevelUpView".
    return {
        {ViewName::EndGamePopup, ViewOf<EndGamePopupView>("GamePopups", "EndGamePopup")},
        {ViewName::StartGamePopUp, ViewOf<StartGamePopUpView>("GamePopups", "StartGamePopUp")},
        {ViewName::InfoBar, ViewOf<InfoBarView>("InfoBar", "InfoBar")},
        {ViewName::LevelUp, ViewOf<LevelUpView>("LevelUp", "LevelUpView")},
        {ViewName::HowToPlayView, ViewOf<HowToPlayView>("LevelUp", "HowToPlayView")},
        {ViewName::ChatView, ViewOf<ChatView>("Chat", "ChatView")},
        {ViewName::SpectatorBubble, ViewOf<ChatBubbleView>("Chat", "SpectatorBubble")},
        {ViewName::ChipsAnim, ViewOf<CurrencyAnimationView>("Animations", "ChipsAnim")},
        {ViewName::TicketsAnim, ViewOf<CurrencyAnimationView>("Animations", "TicketsAnim")},
        {ViewName::VipPointAnim, ViewOf<CurrencyAnimationView>("Animations", "VipPointAnim")},
    };
}

} // namespace Quadrel::Core
