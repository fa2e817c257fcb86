/*
 * Shows a count as plain text on a badge; below 1 it hides the badge and leaves the old text.
 */
#include "Engine/Effects/BadgeView.h"

#include "Platform/Quick/Text.h"

namespace Quadrel::Engine {

void BadgeView::UpdateBadge(int count)
{
    if (count < 1) {
        UpdateBadge(false);
        return;
    }
    UpdateBadge(true);
    if (_badgeText)
        Platform::SetPlainText(*_badgeText, std::to_string(count));
}

void BadgeView::UpdateBadge(bool visible)
{
    if (_badge)
        _badge->setVisible(visible);
}

} // namespace Quadrel::Engine
