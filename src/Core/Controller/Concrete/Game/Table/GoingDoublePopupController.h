#pragma once

#include "Core/Controller/Concrete/Game/Table/IGoingDoublePopupController.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/View/Interface/Game/IGoingDoublePopup.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The popup of a player who goes double: beside each discard stack a strip of the tiles under its top, kept current
/// on every discard and every draw from a stack, and closed when the hand ends. Its view is unloaded at every close.
class GoingDoublePopupController final : public DisposableBaseController<>, public IGoingDoublePopupController
{
public:
    GoingDoublePopupController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    void SetStackViews(const TableStackViews& stackViews) override;
    void UpdateTilesAtStack() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    std::shared_ptr<IGoingDoublePopup> Popup() const { return ViewAs<IGoingDoublePopup>(); }
    void OnGameStateChanged(const ActiveGameModel::State& state);

    std::shared_ptr<ActiveGameModel> _activeGameModel;
    TableStackViews _stackViews;
};

} // namespace Quadrel::Core
