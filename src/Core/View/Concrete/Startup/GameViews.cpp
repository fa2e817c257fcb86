/*
 * Builds the list that pairs view names with references to the view classes that show them. Seven
 * pairs are written out here; the others come from one function per group of screens and are
 * appended in call order. StartGame passes the result to the ViewGenerator while it sets up the
 * scene. Nothing here looks for a name that occurs twice, so both pairs would stay in the list.
 */
#include "Core/View/Concrete/Startup/GameViews.h"

#include "Core/View/Concrete/BasicPopupView.h"
#include "Core/View/Concrete/Campaign/CampaignViews.h"
#include "Core/View/Concrete/DailyBonus/DailyBonusViews.h"
#include "Core/View/Concrete/Friends/FriendsViews.h"
#include "Core/View/Concrete/Game/GameBoardViews.h"
#include "Core/View/Concrete/Game/Popups/TablePopupViews.h"
#include "Core/View/Concrete/Game/Table/TableViews.h"
#include "Core/View/Concrete/Leaderboard/SocialViews.h"
#include "Core/View/Concrete/Legal/LegalPopupView.h"
#include "Core/View/Concrete/LoadingView.h"
#include "Core/View/Concrete/Lobby/LobbyViews.h"
#include "Core/View/Concrete/Login/LoginView.h"
#include "Core/View/Concrete/Privacy/PrivacyViews.h"
#include "Core/View/Concrete/RewardCenter/RewardCenterViews.h"
#include "Core/View/Concrete/ServerUpdateView.h"
#include "Core/View/Concrete/Store/StoreViews.h"
#include "Core/View/Concrete/TileTransitionUiView.h"
#include "Core/View/Concrete/TimeBonus/TimeBonusView.h"
#include "Core/View/Concrete/Vedozo/VedozoViews.h"
#include "Core/View/Concrete/Vip/VipViews.h"
#include "Core/View/Concrete/Vured/VuredViews.h"
#include "Core/View/Concrete/Wheel/FortuneWheelViews.h"

namespace Quadrel::Core {

std::vector<ViewRefPair> GameViews()
{
    // Name, class and string need not agree: ViewName::LegalView leads to LegalPopupView, and
    // ViewName::TransitionView to TileTransitionUiView under the string "TransitionView". The
    // elements of a braced list are const, so these pairs are copied into the vector and
    // ViewRefPair has to stay copyable.
    std::vector<ViewRefPair> views{
        {ViewName::BasicPopupView, ViewOf<BasicPopupView>("Popup", "BasicPopupView")},
        {ViewName::LoadingView, ViewOf<LoadingView>("Loading", "LoadingView")},
        {ViewName::TransitionView, ViewOf<TileTransitionUiView>("Loading", "TransitionView")},
        {ViewName::ServerUpdate, ViewOf<ServerUpdateView>("Popup", "ServerUpdate")},
        {ViewName::LoginView, ViewOf<LoginView>("Login", "LoginView")},
        {ViewName::LegalView, ViewOf<LegalPopupView>("Legal", "LegalPopupView")},
        {ViewName::TimeBonus, ViewOf<TimeBonusView>("TimeBonus", "TimeBonusView")},
    };
    // This loop and the ones after it move the pairs out of the list they walk, which suits a list
    // made fresh for the call. A group function that returned a reference to a list it keeps would
    // find moved-from pairs there afterwards.
    for (auto& view : GameBoardViews())
        views.push_back(std::move(view));
    for (auto& view : TablePieceViews())
        views.push_back(std::move(view));
    for (auto& view : LobbyViews())
        views.push_back(std::move(view));
    for (auto& view : TablePopupViews())
        views.push_back(std::move(view));
    for (auto& view : VuredViews())
        views.push_back(std::move(view));
    for (auto& view : VedozoViews())
        views.push_back(std::move(view));
    for (auto& view : SocialViews())
        views.push_back(std::move(view));
    for (auto& view : PrivacyViews())
        views.push_back(std::move(view));
    for (auto& view : FriendsViews())
        views.push_back(std::move(view));
    for (auto& view : StoreViews())
        views.push_back(std::move(view));
    for (auto& view : VipViews())
        views.push_back(std::move(view));
    for (auto& view : CampaignViews())
        views.push_back(std::move(view));
    for (auto& view : RewardCenterViews())
        views.push_back(std::move(view));
    for (auto& view : DailyBonusViews())
        views.push_back(std::move(view));
    for (auto& view : FortuneWheelViews())
        views.push_back(std::move(view));
    return views;
}

} // namespace Quadrel::Core
