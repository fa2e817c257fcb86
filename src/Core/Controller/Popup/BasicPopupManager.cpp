#include "Core/Controller/Popup/BasicPopupManager.h"

#include "Core/Contexts/ITransitionManager.h"
#include "Core/ServiceLocating/IServiceLocator.h"

#include <algorithm>

namespace Quadrel::Core {

BasicPopupManager::BasicPopupManager(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator) :
    _serviceLocator(std::move(serviceLocator))
{
    if (const auto transitionManager = _serviceLocator->Get<ITransitionManager>())
        _contextChanges.Add(transitionManager->OnContextChanged(), this, &BasicPopupManager::SetContext);
}

void BasicPopupManager::SetContext(std::shared_ptr<IContext> context)
{
    Dispose();
    _context = context;
}

bool BasicPopupManager::IsShowing(const std::string& uniqueId) const
{
    const auto same = [&](const auto& popup) { return popup->Model()->UniqueId == uniqueId; };
    return std::ranges::any_of(_basicPopupControllers, same) || std::ranges::any_of(_preparingPopups, same);
}

void BasicPopupManager::CreateBasicPopup(std::shared_ptr<BasicPopupModel> basicPopupModel, bool disposeLastPopup)
{
    if (!basicPopupModel->UniqueId.empty() && !basicPopupModel->ReplacesSameId && IsShowing(basicPopupModel->UniqueId))
        return;
    if (basicPopupModel->ReplacesSameId) {
        // One still loading under that id would otherwise show after this one and take its place.
        const auto older = std::ranges::partition(_preparingPopups, [&](const auto& loading) {
            return loading->Model()->UniqueId != basicPopupModel->UniqueId;
        });
        const std::vector replaced(older.begin(), older.end());
        _preparingPopups.erase(older.begin(), older.end());
        for (const auto& loading : replaced)
            loading->Dispose();
    }
    const auto popup = New<BasicPopupController>(_serviceLocator, _context, std::move(basicPopupModel));
    _preparingPopups.push_back(popup);
    popup->Show().Callback(Weak(this, [this, popup, disposeLastPopup] { OnPopupShown(popup, disposeLastPopup); }));
}

void BasicPopupManager::OnPopupShown(const std::shared_ptr<BasicPopupController>& popup, bool disposeLastPopup)
{
    // A popup disposed while it was loading has left the preparing list and is not shown.
    if (std::erase(_preparingPopups, popup) == 0 || !popup->ViewLoaded())
        return;
    if (disposeLastPopup && !_basicPopupControllers.empty())
        _basicPopupControllers.front()->Dispose();
    // The one it replaces goes only now, so that the screen is never without either.
    if (const BasicPopupModel& model = *popup->Model(); model.ReplacesSameId)
        for (const auto& older : std::vector(_basicPopupControllers))
            if (older->Model()->UniqueId == model.UniqueId)
                older->Dispose();
    _basicPopupControllers.insert(_basicPopupControllers.begin(), popup);
    // A popup is disposed once, and its event goes with it: the listener needs no removing.
    _popupListeners.Add(popup->OnDisposed, this, &BasicPopupManager::OnPopupDisposed);
}

void BasicPopupManager::OnPopupDisposed(const std::shared_ptr<BasicPopupController>& popup)
{
    std::erase(_basicPopupControllers, popup);
}

bool BasicPopupManager::PressCloseButton()
{
    // The press closes the popup, which leaves the list while it is walked.
    for (const auto& popup : std::vector(_basicPopupControllers))
        if (popup->PressCloseButton())
            return true;
    return false;
}

void BasicPopupManager::Dispose()
{
    for (const auto& popup : std::exchange(_preparingPopups, {}))
        popup->Dispose();
    // Each popup leaves the list through its own `OnDisposed`; the guard ends the walk should one not.
    for (std::size_t guard = _basicPopupControllers.size(); !_basicPopupControllers.empty() && guard > 0; --guard)
        _basicPopupControllers.front()->Dispose();
    _basicPopupControllers.clear();
}

} // namespace Quadrel::Core
