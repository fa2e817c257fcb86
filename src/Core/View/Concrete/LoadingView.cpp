/*
 * Keeps the loading overlay the last sibling under its parent, and counts it as active only while
 * its node exists and is itself switched on.
 */
#include "Core/View/Concrete/LoadingView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Animator.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Core {

using Platform::Node;

// The loading overlay

bool LoadingView::IsActive() const
{
    // The node is tested first, so GetNode is not called once it is gone.
    return NodeOrNull() && GetNode().ActiveSelf();
}

std::optional<double> LoadingView::UpdateDueIn() const
{
    return DueUnlessLast(NodeOrNull());
}

void LoadingView::Update()
{
    GetNode().SetAsLastSibling();
}

} // namespace Quadrel::Core
