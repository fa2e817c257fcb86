/*
 * Packs the values of a partner attempt into a parameter map and passes it to the remote logger,
 * as an error or as information.
 */
#include "Core/Service/Partner/LogPartnerAttempt.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Packages/KvrRemoteLogger/IRemoteLogger.h"
#include "Runtime/DateTime.h"

namespace Quadrel::Core {

void LogPartnerAttempt(const std::shared_ptr<Kvr::RemoteLogging::IRemoteLogger>& logger, bool isError,
                       std::string message, std::vector<std::pair<std::string, std::string>> values)
{
    if (!logger)
        return;
    constexpr const char* Context = "partner_campaign";
    Corvane::Core::VariantMap parameters;
    // The vector was taken by value, so its keys and values can be moved out without touching the
    // caller's data.
    for (auto& [key, value] : values)
        parameters.Set(std::move(key), std::move(value));
    if (isError)
        logger->Error(std::move(message), Context, std::move(parameters), nullptr, true);
    else
        logger->Info(std::move(message), Context, std::move(parameters), nullptr, true);
}

} // namespace Quadrel::Core
