#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Core {
class DeviceInfoBase;
} // namespace Corvane::Core

namespace Pellacor::ServiceLocating {
class IServiceLocator;
} // namespace Pellacor::ServiceLocating

namespace Quadrel::Core {

class FeedbackModel;
class ILoadingController;
class IWebService;
class UserModel;

/// What the messages from the user to the operators are built from.
struct FeedbackServices
{
    std::shared_ptr<IWebService> Web;
    /// None: no overlay.
    std::shared_ptr<ILoadingController> Loading;
    std::shared_ptr<FeedbackModel> Model;
    std::shared_ptr<UserModel> User;
    /// None: the diagnostic text names no device.
    std::shared_ptr<Corvane::Core::DeviceInfoBase> Device;
    std::string FeedbackSalt;
    std::string ReportSalt;
    std::string AppVersion;
    int BuildNumber = 0;
    std::string DeviceType;
    /// The text of the app's log files, when there are any.
    std::function<std::optional<std::string>()> ReadLogs;

    /// From the master context and the packaged settings.
    static FeedbackServices FromLocator(const Pellacor::ServiceLocating::IServiceLocator& locator);
};

} // namespace Quadrel::Core
