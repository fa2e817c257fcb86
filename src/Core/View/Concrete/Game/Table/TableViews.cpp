/*
 * Builds the list that pairs the view names of a game table with typed references: the table
 * background, the HUD, the going-double popup and one profile view for each of the four sides.
 */
#include "Core/View/Concrete/Game/Table/TableViews.h"

#include "Core/View/Concrete/Game/Seat/PlacedProfileView.h"
#include "Core/View/Concrete/Game/Table/BasicGameBaseUIView.h"
#include "Core/View/Concrete/Game/Table/BasicGameUIView.h"
#include "Core/View/Concrete/Game/Table/GoingDoublePopupView.h"

namespace Quadrel::Core {

std::vector<ViewRefPair> TablePieceViews()
{
    // Passed for the four seat profiles alone, which share the "Seat" asset and differ by view
    // class; the other three entries keep ViewOf's default.
    constexpr bool inWorld = true;
    return {
        {ViewName::BasicGameBase, ViewOf<BasicGameBaseUIView>("Game", "TableBackground")},
        {ViewName::BasicGameView, ViewOf<BasicGameUIView>("Game", "TableHud")},
        {ViewName::GoingDoublePopup, ViewOf<GoingDoublePopupView>("Game", "GoingDoublePopup")},
        {ViewName::BasicGameProfileViewBottom, ViewOf<BasicGameProfileViewBottom>("Game", "Seat", inWorld)},
        {ViewName::BasicGameProfileViewRight, ViewOf<BasicGameProfileViewRight>("Game", "Seat", inWorld)},
        {ViewName::BasicGameProfileViewTop, ViewOf<BasicGameProfileViewTop>("Game", "Seat", inWorld)},
        {ViewName::BasicGameProfileViewLeft, ViewOf<BasicGameProfileViewLeft>("Game", "Seat", inWorld)},
    };
}

} // namespace Quadrel::Core
