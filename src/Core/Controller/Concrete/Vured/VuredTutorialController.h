/*
 * Declares a screen controller that also acts as its view's listener, so button presses in the
 * view come straight back to it. The loading hooks are called by the base in the order load,
 * loaded, shown, and the tick handler feeds the countdown from the time manager in between.
 */
#pragma once

#include "Core/Controller/Concrete/Vured/IVuredScreens.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/View/Interface/Vured/IVuredInfoListener.h"
#include "Core/View/Interface/Vured/IVuredTutorialView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class ILocalTrackingService;
class ITrackService;
class IVuredTimeManager;
class UserModel;

/// The pages that introduce the Vured mode, over the lobby, with the window's countdown. The lobby opens it by
/// itself on the first visit.
class VuredTutorialController final : public DisposableBaseController<>,
                                      public IVuredTutorialController,
                                      public IVuredInfoListener,
                                      public IBackButtonClickable
{
public:
    VuredTutorialController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsOpaque() const override { return true; }
    void OnBackButtonPressed() override;
    // The system back key takes the same path as the button on the page.
    void OnAndroidBack() override { OnBackButtonPressed(); }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewShown() override;
    void OnViewUnloadStarted() override;

private:
    void OnVuredTick(const std::string& text);

    // These four may be null: the methods test them before use, and the pages still open without a
    // countdown or a tracking event.
    std::shared_ptr<IVuredTimeManager> _schedule;
    std::shared_ptr<ILocalTrackingService> _localTracking;
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<UserModel> _user;
};

} // namespace Quadrel::Core
