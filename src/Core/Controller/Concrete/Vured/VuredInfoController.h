#pragma once

#include "Core/Controller/Concrete/Vured/IVuredScreens.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/View/Interface/Vured/IVuredInfoListener.h"
#include "Core/View/Interface/Vured/IVuredInfoView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class ILocalTrackingService;
class ITrackService;
class IVuredTimeManager;
class UserModel;
class VuredModel;

/// The rules of the Vured mode over the lobby, built from their pages with the house commission, with the window's
/// countdown.
class VuredInfoController final : public DisposableBaseController<>,
                                  public IVuredInfoController,
                                  public IVuredInfoListener,
                                  public IBackButtonClickable
{
public:
    static constexpr int RulePages = 9;

    VuredInfoController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsOpaque() const override { return true; }
    void OnBackButtonPressed() override;
    void OnAndroidBack() override { OnBackButtonPressed(); }

    /// The rules as the view shows them: each page after a bullet, one blank line between pages.
    static std::string BuildRules(std::int32_t commission);

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewShown() override;
    void OnViewUnloadStarted() override;

private:
    void OnVuredTick(const std::string& text);

    std::shared_ptr<VuredModel> _vured;
    std::shared_ptr<IVuredTimeManager> _schedule;
    std::shared_ptr<ILocalTrackingService> _localTracking;
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<UserModel> _user;
};

} // namespace Quadrel::Core
