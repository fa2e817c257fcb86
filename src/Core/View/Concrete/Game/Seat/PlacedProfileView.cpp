/*
 * Gives each seat view its fixed coordinates and bubble number, chosen by the template argument on
 * construction.
 */
#include "Core/View/Concrete/Game/Seat/PlacedProfileView.h"

#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

using namespace Platform;

template <TablePosition Position> PlacedProfileView<Position>::PlacedProfileView()
{
    switch (Position) {
    case TablePosition::Bottom:
        // The bottom seat alone has a separate spectator place, lower on the table; the other
        // places use one pair for both.
        Place = {{-2.65f, -0.74f, 0}, {-2.65f, -0.51f, 0}};
        SpectatorPlace = {{-2.65f, -2.6f, 0}, {-2.65f, -2.3f, 0}};
        BubblePlace = 1;
        break;
    case TablePosition::Right:
        Place = SpectatorPlace = {{3.05f, 0.5f, 0}, {3.05f, 0.6f, 0}};
        BubblePlace = 3;
        break;
    case TablePosition::Top:
        Place = SpectatorPlace = {{-2.55f, 3.09f, 0}, {-2.55f, 2.675f, 0}};
        BubblePlace = 2;
        break;
    // Left is served here.
    default:
        Place = SpectatorPlace = {{-3.05f, 0.5f, 0}, {-3.05f, 0.6f, 0}};
        BubblePlace = 4;
        break;
    }
}

// The constructor's body is visible only in this source file, so other sources can link just the
// positions instantiated here.
template class PlacedProfileView<TablePosition::Bottom>;
template class PlacedProfileView<TablePosition::Right>;
template class PlacedProfileView<TablePosition::Top>;
template class PlacedProfileView<TablePosition::Left>;

} // namespace Quadrel::Core
