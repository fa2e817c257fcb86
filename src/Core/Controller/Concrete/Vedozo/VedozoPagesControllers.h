#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Controller/Concrete/Vedozo/VedozoScreens.h"
#include "Core/View/Interface/Vedozo/IVedozoPageListener.h"
#include "Core/View/Interface/Vedozo/IVedozoRulesView.h"
#include "Core/View/Interface/Vedozo/IVedozoTutorialView.h"

namespace Quadrel::Core {

class ITrackService;
class IVedozoService;
class UserModel;

/// What the race's rules and tutorial share: they open only over an open race lobby, close with it, and close by
/// their button.
class VedozoPageController : public DisposableBaseController<>, public IVedozoPageListener
{
public:
    VedozoPageController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsPreconditionsSatisfied() const override;

protected:
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}
    virtual void Close() = 0;

    std::shared_ptr<IVedozoService> Vedozo;
};

/// The race's rules, tracked each time they show.
class VedozoRulesController final : public VedozoPageController, public IVedozoRulesController
{
public:
    VedozoRulesController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    void OnCloseButtonPressed() override { Close(); }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewShown() override;
    void Close() override;

private:
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<UserModel> _user;
};

/// The pages that introduce the race; closing them leads to the rules.
class VedozoTutorialController final : public VedozoPageController, public IVedozoTutorialController
{
public:
    VedozoTutorialController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    void OnCloseButtonPressed() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void Close() override;
};

} // namespace Quadrel::Core
