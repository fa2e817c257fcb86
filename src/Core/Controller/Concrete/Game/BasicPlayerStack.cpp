/*
 * Shows the player's own stack in a view that can also call back into this controller as its stack
 * pile. Loading adopts the view, the loaded step places it on the left, and unloading drops it
 * after the base class's own unload step.
 */
#include "Core/Controller/Concrete/Game/BasicPlayerStack.h"

#include "Core/Controller/Concrete/Game/WorldViewLoad.h"
#include "Core/View/Interface/Game/IPlayerStackPileView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

Task<std::optional<ViewData>> BasicPlayerStack::LoadView()
{
    return LoadWorldView<IStackPileView>(ViewGenerator, ViewName::PlayerStack,
                                         Weak(this, [this](const ObjectViewData& data) {
                                             AdoptView(data);
                                             // Only a view with the player's interface gets the
                                             // way back to this controller; any other is still
                                             // adopted.
                                             if (const auto view = As<IPlayerStackPileView>(data.ObjectView.Lock()))
                                                 view->SetPlayerStackPile(Handle<IPlayerStackPile>(this));
                                         }));
}

void BasicPlayerStack::OnViewLoaded()
{
    RemotePlayerStack::OnViewLoaded();
    if (const auto view = StackPileView())
        view->SetPosition(TablePosition::Left);
}

void BasicPlayerStack::OnViewUnloadStarted()
{
    RemotePlayerStack::OnViewUnloadStarted();
    _stackPileView.Reset();
}

} // namespace Quadrel::Core
