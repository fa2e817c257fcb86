/*
 * Builds one list of views by name: the four framework entries written here, then the board's,
 * then the lobby's. Views added to GameBoardViews or LobbyViews are picked up with no change here.
 */
#include "App/AppViews.h"

#include "Core/View/Concrete/FrameworkViews.h"
#include "Core/View/Concrete/Game/GameBoardViews.h"
#include "Core/View/Concrete/Lobby/LobbyViews.h"

namespace Quadrel::App {

std::vector<Core::ViewRefPair> AppViews()
{
    using namespace Core;
    std::vector<ViewRefPair> views{
        {ViewName::BasicPopupView, ViewOf<BasicPopupView>("Popup", "BasicPopupView")},
        {ViewName::LoadingView, ViewOf<LoadingView>("Loading", "LoadingView")},
        {ViewName::TransitionView, ViewOf<TileTransitionUiView>("Loading", "TransitionView")},
        {ViewName::ServerUpdate, ViewOf<ServerUpdateView>("Popup", "ServerUpdate")},
    };
    for (auto& view : GameBoardViews())
        views.push_back(std::move(view));
    for (auto& view : LobbyViews())
        views.push_back(std::move(view));
    return views;
}

} // namespace Quadrel::App
