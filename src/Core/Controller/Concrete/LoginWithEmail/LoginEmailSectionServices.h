#pragma once

#include "Core/Controller/Concrete/Email/EmailCodeSection.h"
#include "Core/Controller/Concrete/LoginWithEmail/ILoginWithEmailController.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/View/Interface/Email/ILoginEnterEmailStateSectionListener.h"
#include "Core/View/Interface/Email/ILoginEnterEmailView.h"
#include "Core/View/Interface/Email/ILoginWithEmailPopupView.h"

#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

class ILoadingController;
class ILoginWithEmailAnalytics;
class ILoginWithEmailService;
class ITrackService;
class TarvoDeviceInfo;

/// What both sections of the sign-in popup share: the service, the overlay and the tracking of the popup's events.
struct LoginEmailSectionServices
{
    std::shared_ptr<ILoginWithEmailService> Service;
    std::shared_ptr<ILoginWithEmailAnalytics> Analytics;
    std::shared_ptr<ILoadingController> Loading;
    std::shared_ptr<ITrackService> Tracking;
    std::shared_ptr<TarvoDeviceInfo> Device;

    void ShowLoading() const;
    void HideLoading() const;
    /// One of the popup's own "email_login" events, of the origin that the open data gives.
    void Track(const std::optional<LoginWithEmailControllerOpenData>& openData, std::string kingdom, std::string genus,
               std::int64_t value, std::string attribute) const;
};

} // namespace Quadrel::Core
