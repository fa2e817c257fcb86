/*
 * Switches the felt's premium look through the root item's `premium` property, which is the only
 * store of that state, so without a root IsPremium is false.
 */
#include "Core/View/Concrete/Game/Table/BasicGameBaseUIView.h"

#include "Core/Logging/Logger.h"
#include "Core/View/Concrete/Game/Table/CompletesOnExit.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Tween/Tweens.h"

#include <QQuickItem>

namespace Quadrel::Core {

// The felt

void BasicGameBaseUIView::ShowPremiumView()
{
    if (QQuickItem* root = Root())
        root->setProperty("premium", true);
}

bool BasicGameBaseUIView::IsPremium() const
{
    QQuickItem* root = Root();
    return root && root->property("premium").toBool();
}

Task<> BasicGameBaseUIView::Hide()
{
    // Cleared on hiding, so the felt does not come back premium unless ShowPremiumView is called
    // again.
    if (QQuickItem* root = Root())
        root->setProperty("premium", false);
    return MonoView::Hide();
}

} // namespace Quadrel::Core
