/*
 * Loads an opponent's rack view, connects it to this controller with the table's game mode, and
 * lets a derived class place it at a seat. The stored view handle is set by the load callback and
 * cleared at the end of unloading.
 */
#include "Core/Controller/Concrete/Game/BasicRemoteRackController.h"

#include "Core/Controller/Concrete/Game/WorldViewLoad.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

Task<std::optional<ViewData>> BasicRemoteRackController::LoadView()
{
    return LoadWorldView<IRackView>(ViewGenerator, ViewName::RemoteRack, Weak(this, [this](const ObjectViewData& data) {
                                        RackView = As<IRackView>(data.ObjectView);
                                        if (const auto view = GetRackView())
                                            view->SetRack(Handle<IRack>(this), ActiveGameModel->GameType);
                                    }));
}

void BasicRemoteRackController::OnViewUnloadStarted()
{
    RemoteRack::OnViewUnloadStarted();
    RackView.Reset();
}

// Does nothing without a view, and the position is not remembered, so a call ahead of loading is
// lost.
void BasicRemoteRackController::PlaceView(TablePosition position)
{
    if (const auto view = GetRackView())
        view->SetPosition(position);
}

} // namespace Quadrel::Core
