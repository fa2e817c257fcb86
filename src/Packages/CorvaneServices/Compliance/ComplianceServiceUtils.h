#pragma once

#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Compliance/ComplianceServiceBase.h"

#include "Packages/CorvaneCore/Preconditions/PreconditionsResult.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Services {

class ServiceClientBase;

/// The client-side error codes of the compliance package and the pieces its service and PIN cache share: their
/// failed results and the player and app that a request is about.
struct ComplianceServiceUtils
{
    static constexpr int ClientSideErrorCodeUnknown = 4999;
    static constexpr int ClientSideErrorCodePreconditions = 4998;

    template <class T>
    static ComplianceResult<T> Failure(int code, ComplianceServiceErrorCategory category, std::string message,
                                       std::optional<std::string> details = std::nullopt,
                                       std::exception_ptr exception = nullptr)
    {
        ComplianceErrorData error{code, category, message, std::move(details)};
        return ComplianceResult<T>::Error(std::make_shared<const Core::ErrorInfo<ComplianceErrorData>>(
            std::move(error), std::move(message), nullptr, std::move(exception)));
    }

    template <class T> static ComplianceResult<T> PreconditionFailure(const Core::PreconditionsResult& check)
    {
        return Failure<T>(ClientSideErrorCodePreconditions, ComplianceServiceErrorCategory::Precondition,
                          "PreconditionFailure", check.ErrorMessage().value_or(""));
    }

    /// The given player, or else the session's.
    static Pid PlayerOf(const ServiceClientBase& client, const std::optional<Pid>& given);
    /// The app id of the client's settings; empty without one.
    static std::string AppIdOf(const ServiceClientBase& client);
};

} // namespace Corvane::Services
