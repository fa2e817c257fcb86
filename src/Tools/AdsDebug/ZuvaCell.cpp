/*
 * Hands the pressed cell itself to its listeners, if there are any.
 */
#include "Tools/AdsDebug/ZuvaCell.h"

namespace Corvane::Ads::DebugMenu {

void ZuvaCell::OnCellSelectionButtonPushed()
{
    if (OnCellSelected.HasListeners())
        OnCellSelected.Raise(*this);
}

} // namespace Corvane::Ads::DebugMenu
