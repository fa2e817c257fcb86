#pragma once

#include "Core/Controller/Popup/BasicPopupController.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Runtime/Handle.h"
#include "Runtime/Subscriptions.h"

#include <vector>

namespace Quadrel::Core {

/// Keeps the generic popups on screen, newest first, and every popup still loading its view, so that a repeated
/// unique id is refused while the first is loading too and a context switch disposes the loading ones as well.
class BasicPopupManager final : public IBasicPopupManager
{
public:
    explicit BasicPopupManager(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator);

    void CreateBasicPopup(std::shared_ptr<BasicPopupModel> basicPopupModel, bool disposeLastPopup) override;
    bool PressCloseButton() override;
    void Dispose() override;
    void SetContext(std::shared_ptr<IContext> context);

    std::size_t Count() const { return _basicPopupControllers.size(); }
    std::size_t PreparingCount() const { return _preparingPopups.size(); }

private:
    bool IsShowing(const std::string& uniqueId) const;
    void OnPopupShown(const std::shared_ptr<BasicPopupController>& popup, bool disposeLastPopup);
    void OnPopupDisposed(const std::shared_ptr<BasicPopupController>& popup);

    std::vector<std::shared_ptr<BasicPopupController>> _basicPopupControllers;
    std::vector<std::shared_ptr<BasicPopupController>> _preparingPopups;
    std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> _serviceLocator;
    Handle<IContext> _context;
    /// The shown popups' disposal.
    Runtime::Subscriptions _popupListeners;
    Runtime::Subscriptions _contextChanges;
};

} // namespace Quadrel::Core
