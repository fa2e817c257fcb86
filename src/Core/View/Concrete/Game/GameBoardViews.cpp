/*
 * Builds the list that ties each board view name to a view class and to the pair of strings it is
 * loaded by, all marked as in-world. Several names can lead to one entry: both tile names give
 * TileView and three rack names give BasicPlayerRackView, so a change to either class reaches all
 * of its names.
 */
#include "Core/View/Concrete/Game/GameBoardViews.h"

#include "Core/View/Concrete/Game/BasicPlayerPoolView.h"
#include "Core/View/Concrete/Game/BasicPlayerRackView.h"
#include "Core/View/Concrete/Game/BasicPlayerStackView.h"
#include "Core/View/Concrete/Game/BasicRemotePoolView.h"
#include "Core/View/Concrete/Game/BasicRemoteRackView.h"
#include "Core/View/Concrete/Game/BasicRemoteStackView.h"
#include "Core/View/Concrete/Game/TileView.h"

namespace Quadrel::Core {

std::vector<ViewRefPair> GameBoardViews()
{
    constexpr bool inWorld = true;
    // The strings alone do not identify a view: both stacks use "Stack" and both pools use "Pool",
    // and only the class sets the player's apart from the remote one.
    return {
        // A Vured table's tiles and rack are the ordinary ones; its tiles show their Vured face by themselves.
        {ViewName::Tile, ViewOf<TileView>("Game", "Tile", inWorld)},
        {ViewName::VuredTile, ViewOf<TileView>("Game", "Tile", inWorld)},
        {ViewName::Rack, ViewOf<BasicPlayerRackView>("Game", "Rack", inWorld)},
        {ViewName::VuredRack, ViewOf<BasicPlayerRackView>("Game", "Rack", inWorld)},
        {ViewName::VedozoRack, ViewOf<BasicPlayerRackView>("Game", "Rack", inWorld)},
        {ViewName::RemoteRack, ViewOf<BasicRemoteRackView>("Game", "RemoteRack", inWorld)},
        {ViewName::PlayerStack, ViewOf<BasicPlayerStackView>("Game", "Stack", inWorld)},
        {ViewName::RemoteStack, ViewOf<BasicRemoteStackView>("Game", "Stack", inWorld)},
        {ViewName::PlayerPool, ViewOf<BasicPlayerPoolView>("Game", "Pool", inWorld)},
        {ViewName::RemotePool, ViewOf<BasicRemotePoolView>("Game", "Pool", inWorld)},
    };
}

} // namespace Quadrel::Core
