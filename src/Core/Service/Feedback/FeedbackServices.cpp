/*
 * Collects what the feedback and report events need (services, salts, build data) into one
 * `FeedbackServices` value. The locator constructor of `FeedbackEvent` builds that bundle and
 * delegates to the constructor that takes a ready one, so both ways of creating the event share
 * the same setup.
 */
#include "Core/Service/Feedback/FeedbackServices.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/Device/DeviceTypeExtensions.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/WebSalts.h"
#include "Core/Service/Feedback/FeedbackEvent.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"

namespace Quadrel::Core {

FeedbackServices FeedbackServices::FromLocator(const Pellacor::ServiceLocating::IServiceLocator& locator)
{
    const WebSalts salts = WebSalts::FromSettings(Platform::Get<Platform::Settings>());
    // Version, build number and device type are fixed here, while `ReadLogs` reads the logs only
    // when it is called, so their text is as fresh as that call.
    return {.Web = locator.Get<IWebService>(),
            .Loading = locator.Get<ILoadingController>(),
            .Model = locator.Get<FeedbackModel>(),
            .User = locator.Get<UserModel>(),
            .Device = locator.Get<TarvoDeviceInfo>(),
            .FeedbackSalt = salts.Feedback,
            .ReportSalt = salts.Report,
            .AppVersion = BuildInfo::Version(),
            .BuildNumber = BuildInfo::BuildNumber(),
            .DeviceType = std::string(BuildInfo::DeviceTypeStr()),
            .ReadLogs = [] { return Logger::ReadLogs(); }};
}

FeedbackEvent::FeedbackEvent(const Pellacor::ServiceLocating::IServiceLocator& locator, bool authenticated,
                             bool skipLoading) :
    FeedbackEvent(FeedbackServices::FromLocator(locator), authenticated, skipLoading)
{}

} // namespace Quadrel::Core
