#include "Packages/CorvaneServices/Compliance/ComplianceService.h"

#include "Packages/CorvaneServices/Common/ServiceUtils.h"
#include "Packages/CorvaneServices/Common/ServicesPreconditions.h"
#include "Packages/CorvaneServices/Compliance/ComplianceServiceBase.h"
#include "Packages/CorvaneServices/Compliance/ComplianceServiceUtils.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Util/Option.h"

#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"

#include "Runtime/Exception.h"

namespace Corvane::Services {

using Core::Variant;
using Core::VariantMap;

ComplianceService::ComplianceService(std::shared_ptr<ServiceClientBase> serviceClient) :
    _client(std::move(serviceClient))
{}

ComplianceResult<std::optional<PlayerGeneratePinResponse>> ComplianceService::ReadReply(const ServiceJsonResult& result)
{
    const std::optional<std::string> text = result.Response() ? result.Response()->Text() : std::nullopt;
    Variant parsed = Core::Json::Deserialize(text.value_or(""));
    const VariantMap* object = parsed.AsDictionary();
    if (!object)
        throw InvalidOperationException("The compliance reply is not a JSON object");
    const Variant* status = object->Find("status_code");
    if (status && status->AsInteger() && *status->AsInteger() == 0) {
        const Variant* data = object->Find("data");
        if (!data)
            throw InvalidOperationException("The compliance reply has no data");
        return ComplianceResult<std::optional<PlayerGeneratePinResponse>>::Success(
            PlayerGeneratePinResponse::Parse(*data));
    }
    const Variant* errorData = object->Find("error_data");
    if (!errorData)
        throw InvalidOperationException("The compliance reply has no error_data");
    ComplianceErrorData error = ComplianceErrorData::Parse(*errorData).value_or(ComplianceErrorData{});
    std::string message = error.Message;
    return ComplianceResult<std::optional<PlayerGeneratePinResponse>>::Error(
        std::make_shared<const Core::ErrorInfo<ComplianceErrorData>>(std::move(error), std::move(message)));
}

Task<ComplianceResult<std::optional<PlayerGeneratePinResponse>>>
ComplianceService::PlayerGeneratePin(std::optional<Pid> appAuthPlayerId)
{
    using Out = ComplianceResult<std::optional<PlayerGeneratePinResponse>>;
    if (const auto check = ServicesPreconditions::HasUserOrInternalAuth(_client.get(), appAuthPlayerId); !check)
        return Task<Out>::FromResult(
            ComplianceServiceUtils::PreconditionFailure<std::optional<PlayerGeneratePinResponse>>(check));
    const std::string path = "compliance/v1/apps/" + ComplianceServiceUtils::AppIdOf(*_client) + "/players/" +
                             ComplianceServiceUtils::PlayerOf(*_client, appAuthPlayerId).ToString() + "/pin";
    return ServiceUtils::CallbackDisposeRequestOnSuccess(
               _client->RequestJson(path, Core::WebMethod::Post, {.Text = std::string("{}")}))
        .Callback([](const Task<ServiceJsonResult>& done) -> Out {
            if (done.IsCanceled())
                return ComplianceServiceUtils::Failure<std::optional<PlayerGeneratePinResponse>>(
                    ComplianceServiceUtils::ClientSideErrorCodeUnknown, ComplianceServiceErrorCategory::Unknown,
                    "Task was canceled.");
            if (done.IsFaulted())
                return ComplianceServiceUtils::Failure<std::optional<PlayerGeneratePinResponse>>(
                    ComplianceServiceUtils::ClientSideErrorCodeUnknown, ComplianceServiceErrorCategory::Unknown,
                    "Task was faulted.", std::nullopt, done.Error());
            return ReadReply(done.Result());
        });
}

} // namespace Corvane::Services
