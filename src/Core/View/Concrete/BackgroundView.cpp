/*
 * Switches the visibility of a background's optional decoration; where the QML assigns none, or
 * the view has no root item, both calls change nothing.
 */
#include "Core/View/Concrete/BackgroundView.h"

#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

namespace Quadrel::Core {

using Platform::Node;

// Backgrounds

void BackgroundView::ShowSpecialView()
{
    if (QQuickItem* special = OptionalField("specialView"))
        special->setVisible(true);
}

void BackgroundView::HideSpecialView()
{
    if (QQuickItem* special = OptionalField("specialView"))
        special->setVisible(false);
}

} // namespace Quadrel::Core
