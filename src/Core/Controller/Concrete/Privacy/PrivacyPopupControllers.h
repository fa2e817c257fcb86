#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/View/Interface/Privacy/IDeleteRequestPopupListener.h"
#include "Core/View/Interface/Privacy/IDeleteRequestPopupView.h"
#include "Core/View/Interface/Privacy/IGdprPopupListener.h"
#include "Core/View/Interface/Privacy/IGdprPopupView.h"
#include "Core/View/Interface/Privacy/ISuspendedPopupView.h"
#include "Core/View/Interface/Privacy/IVppaListener.h"
#include "Core/View/Interface/Privacy/IVppaPopupView.h"

namespace Quadrel::Core {

class CorvaneModel;
class ICorvanePackageProvider;
class ILegalDataProvider;
class ILoadingController;
class IVppaService;

/// The video-privacy consent dialog. It has no close button and ignores the back key: the sign-in waits until the
/// player accepts, and the acceptance is recorded after the dialog has closed.
class VppaController final : public DisposableBaseController<>, public IVppaListener
{
public:
    VppaController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsSuperior() const override { return true; }
    void OnAcceptButtonPressed() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    std::shared_ptr<IVppaService> _vppa;
};

class ISuspendedPopupController : public virtual Object
{};

/// The notice of a suspended account: the player's maker id and nothing to press; the sign-in ends here.
class SuspendedPopupController final : public DisposableBaseController<>, public ISuspendedPopupController
{
public:
    SuspendedPopupController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsSuperior() const override { return true; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    std::shared_ptr<CorvaneModel> _corvane;
};

class IDeleteRequestPopupController : public virtual Object
{};

/// The notice of an account whose deletion was asked for; its button opens the privacy portal's deletion page.
class DeleteRequestPopupController final : public DisposableBaseController<>,
                                           public IDeleteRequestPopupController,
                                           public IDeleteRequestPopupListener
{
public:
    DeleteRequestPopupController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsSuperior() const override { return true; }
    void OnControlButtonClicked() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}

private:
    std::shared_ptr<ILegalDataProvider> _legalData;
    std::shared_ptr<ILoadingController> _loading;
};

class IGdprPopupController : public virtual Object
{};

/// The player's id and privacy PIN, fetched when the popup opens; closed by its button or the back key.
class GdprPopupController final : public DisposableBaseController<>,
                                  public IGdprPopupController,
                                  public IGdprPopupListener,
                                  public IBackButtonClickable
{
public:
    GdprPopupController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsSuperior() const override { return true; }
    void OnCloseButtonClicked() override;
    void OnAndroidBack() override { OnCloseButtonClicked(); }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    Task<> FillPin();

    std::shared_ptr<CorvaneModel> _corvane;
    std::shared_ptr<ICorvanePackageProvider> _corvanePackages;
    std::shared_ptr<ILoadingController> _loading;
};

} // namespace Quadrel::Core
