/*
 * Builds the list that ties the name of each lobby view, the HUD among them, to its view class and
 * its look.
 */
#include "Core/View/Concrete/Lobby/LobbyViews.h"

#include "Core/View/Concrete/Hud/HudView.h"
#include "Core/View/Concrete/Lobby/CreateTableView.h"
#include "Core/View/Concrete/Lobby/LobbyView.h"
#include "Core/View/Concrete/Lobby/MainView.h"
#include "Core/View/Concrete/Lobby/SelectRoomView.h"
#include "Core/View/Concrete/Lobby/TableFilterView.h"

namespace Quadrel::Core {

std::vector<ViewRefPair> LobbyViews()
{
    // ViewOf takes the class as its template argument, so a new view needs its header included
    // above as well as an entry here.
    return {
        {ViewName::MainView, ViewOf<MainView>("Lobby", "MainView")},
        {ViewName::SelectRoomView, ViewOf<SelectRoomView>("Lobby", "SelectRoomView")},
        {ViewName::LobbyView, ViewOf<LobbyView>("Lobby", "LobbyView")},
        {ViewName::HudView, ViewOf<HudView>("Hud", "HudView")},
        {ViewName::CreateTableView, ViewOf<CreateTableView>("Lobby", "CreateTableView")},
        {ViewName::TableFilterView, ViewOf<TableFilterView>("Lobby", "TableFilterView")},
    };
}

} // namespace Quadrel::Core
