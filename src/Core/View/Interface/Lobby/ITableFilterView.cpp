/*
 * Turns the seat selector's position into a table size filter.
 */
#include "Core/View/Interface/Lobby/ITableFilterView.h"

namespace Quadrel::Core {

TablePlayerCountFilter PlayerCountFilterAt(int position)
{
    switch (position) {
    case 0: return TablePlayerCountFilter::Two;
    case 1: return TablePlayerCountFilter::Three;
    case 2: return TablePlayerCountFilter::Four;
    // Negative positions end here too, such as -1.
    default: return TablePlayerCountFilter::All;
    }
}

} // namespace Quadrel::Core
