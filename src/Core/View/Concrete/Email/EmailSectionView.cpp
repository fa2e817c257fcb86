/*
 * Shows and hides a section by switching the visibility of its QML item, without a flag of its
 * own, and formats chip rewards for display.
 */
#include "Core/View/Concrete/Email/EmailSectionView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

void EmailSectionView::Show()
{
    if (QQuickItem* item = Section.Item())
        item->setVisible(true);
}

void EmailSectionView::Hide()
{
    if (QQuickItem* item = Section.Item())
        item->setVisible(false);
}

bool EmailSectionView::IsShown() const
{
    QQuickItem* item = Section.Item();
    // A missing item or a hidden ancestor also reads as not shown.
    return item && item->isVisible();
}

std::string EmailSectionView::RewardText(std::int64_t chipReward)
{
    return Util::ChipFormat(chipReward, false, true);
}

} // namespace Quadrel::Core
