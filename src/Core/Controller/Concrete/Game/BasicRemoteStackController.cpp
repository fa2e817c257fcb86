/*
 * Shows a remote stack: loading adopts the view, and unloading clears the handle after the base
 * class's unload step.
 */
#include "Core/Controller/Concrete/Game/BasicRemoteStackController.h"

#include "Core/Controller/Concrete/Game/WorldViewLoad.h"

namespace Quadrel::Core {

Task<std::optional<ViewData>> BasicRemoteStackController::LoadView()
{
    return LoadWorldView<IStackPileView>(ViewGenerator, ViewName::RemoteStack,
                                         Weak(this, [this](const ObjectViewData& data) { AdoptView(data); }));
}

void BasicRemoteStackController::OnViewUnloadStarted()
{
    RemoteStackPile::OnViewUnloadStarted();
    _stackPileView.Reset();
}

// The label is not stored, so a derived class has to set it again for each view that is loaded.
void BasicRemoteStackController::LabelView(TablePosition position)
{
    if (const auto view = StackPileView())
        view->SetPosition(position);
}

} // namespace Quadrel::Core
