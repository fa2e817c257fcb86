#include "Packages/CorvaneServices/Compliance/ComplianceService.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Threading/TimeUtil.h"
#include "Packages/CorvaneServices/Common/PercentEncoding.h"
#include "Packages/CorvaneServices/Common/ServiceUtils.h"
#include "Packages/CorvaneServices/Common/ServicesPreconditions.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Runtime/Exception.h"

namespace Corvane::Services {

using Core::CollectionsUtil;
using Core::Variant;
using Core::VariantMap;

namespace {

constexpr std::string_view PlayerDeletedCategory = "Compliance.Player.Deleted";
constexpr std::string_view TimestampSuffix = "_timestamp";

template <class T>
ComplianceResult<T> Failure(int code, ComplianceServiceErrorCategory category, std::string message,
                            std::optional<std::string> details = std::nullopt, std::exception_ptr exception = nullptr)
{
    ComplianceErrorData error{code, category, message, std::move(details)};
    return ComplianceResult<T>::Error(std::make_shared<const Core::ErrorInfo<ComplianceErrorData>>(
        std::move(error), std::move(message), nullptr, std::move(exception)));
}

template <class T> ComplianceResult<T> PreconditionFailure(const Core::PreconditionsResult& check)
{
    return Failure<T>(ComplianceServiceUtils::ClientSideErrorCodePreconditions,
                      ComplianceServiceErrorCategory::Precondition, "PreconditionFailure",
                      check.ErrorMessage().value_or(""));
}

Pid PlayerOf(const ServiceClientBase& client, const std::optional<Pid>& given)
{
    if (given)
        return *given;
    const auto session = client.Session();
    return session ? session->PlayerId() : Pid();
}

std::string AppIdOf(const ServiceClientBase& client)
{
    const auto settings = client.Settings();
    return settings ? settings->CorvaneAppId().value_or("") : std::string();
}

/// A value that stays one query value.
std::string EncodeQueryValue(std::string_view text)
{
    return PercentEncode(text, "-._~");
}

} // namespace

std::optional<ComplianceErrorData> ComplianceErrorData::Parse(const Variant& value)
{
    const VariantMap* object = value.AsDictionary();
    if (!object)
        return std::nullopt;
    ComplianceErrorData error;
    error.Code = CollectionsUtil::GetInt(*object, "code", 0);
    error.Category = CollectionsUtil::FindString(*object, "category") == PlayerDeletedCategory
                         ? ComplianceServiceErrorCategory::PlayerDeleted
                         : ComplianceServiceErrorCategory::Unknown;
    error.Message = CollectionsUtil::FindString(*object, "message").value_or("");
    error.Details = CollectionsUtil::FindString(*object, "details");
    return error;
}

std::string ComplianceErrorData::ToString() const
{
    VariantMap json{{"code", Code}};
    if (Category == ComplianceServiceErrorCategory::PlayerDeleted)
        json.Set("category", PlayerDeletedCategory);
    json.Set("message", Message);
    json.Set("details", Details ? Variant(*Details) : Variant());
    return Core::Json::Serialize(Variant(std::move(json)));
}

std::optional<PlayerGeneratePinResponse> PlayerGeneratePinResponse::Parse(const Variant& value)
{
    const VariantMap* object = value.AsDictionary();
    if (!object)
        return std::nullopt;
    PlayerGeneratePinResponse response;
    response.AppId = CollectionsUtil::GetInt(*object, "app_id", 0);
    const std::int64_t player = CollectionsUtil::GetLong(*object, "player_id", 0);
    if (player > 0)
        response.PlayerId = Pid(player);
    response.Pin = CollectionsUtil::FindString(*object, "pin").value_or("");
    return response;
}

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
        return Task<Out>::FromResult(PreconditionFailure<std::optional<PlayerGeneratePinResponse>>(check));
    const std::string path = "compliance/v1/apps/" + AppIdOf(*_client) + "/players/" +
                             PlayerOf(*_client, appAuthPlayerId).ToString() + "/pin";
    return ServiceUtils::CallbackDisposeRequestOnSuccess(
               _client->RequestJson(path, Core::WebMethod::Post, {.Text = std::string("{}")}))
        .Callback([](const Task<ServiceJsonResult>& done) -> Out {
            if (done.IsCanceled())
                return Failure<std::optional<PlayerGeneratePinResponse>>(
                    ComplianceServiceUtils::ClientSideErrorCodeUnknown, ComplianceServiceErrorCategory::Unknown,
                    "Task was canceled.");
            if (done.IsFaulted())
                return Failure<std::optional<PlayerGeneratePinResponse>>(
                    ComplianceServiceUtils::ClientSideErrorCodeUnknown, ComplianceServiceErrorCategory::Unknown,
                    "Task was faulted.", std::nullopt, done.Error());
            return ReadReply(done.Result());
        });
}

CompliancePinCache::CompliancePinCache(std::shared_ptr<Core::PreferencesBase> preferences,
                                       std::shared_ptr<ComplianceServiceBase> complianceService,
                                       std::shared_ptr<ServiceClientBase> serviceClient,
                                       std::shared_ptr<Platform::ProtectedStore> protectedStore) :
    _preferences(std::move(preferences)), _service(std::move(complianceService)), _client(std::move(serviceClient)),
    _protectedStore(std::move(protectedStore))
{}

std::string CompliancePinCache::PinKey(std::string_view appId, const Pid& player)
{
    return "compliance_pin_" + std::string(appId) + "_" + player.ToString();
}

Task<ComplianceResult<std::string>> CompliancePinCache::Get(std::optional<Pid> appAuthPlayerId)
{
    using Out = ComplianceResult<std::string>;
    if (const auto check = ServicesPreconditions::HasUserOrInternalAuth(_client.get(), appAuthPlayerId); !check)
        co_return PreconditionFailure<std::string>(check);
    const std::string key = PinKey(AppIdOf(*_client), PlayerOf(*_client, appAuthPlayerId));
    const std::string timeKey = key + std::string(TimestampSuffix);
    if (_preferences->HasKey(key) && _preferences->HasKey(timeKey)) {
        const DateTime fetched = Core::TimeUtil::TimestampToDateTime(_preferences->GetLong(timeKey, 0));
        if (Core::TimeUtil::CurrentDateTime() < fetched + CacheTimeSpanMax) {
            // A PIN that does not unseal (stored in the clear, or by another install) is fetched again.
            if (const auto pin = _protectedStore->Unprotect(_preferences->GetString(key, "")))
                co_return Out::Success(*pin);
        }
    }
    const auto fetched = co_await _service->PlayerGeneratePin(appAuthPlayerId);
    if (!fetched.IsSuccessful())
        co_return Out::Error(fetched.ErrorInfo());
    if (!fetched.SuccessValue())
        throw InvalidOperationException("The compliance service answered without a PIN");
    const std::string pin = fetched.SuccessValue()->Pin;
    _preferences->SetString(key, _protectedStore->Protect(pin));
    _preferences->SetLong(timeKey, Core::TimeUtil::CurrentTimestamp());
    _preferences->Save();
    co_return Out::Success(pin);
}

std::string ComplianceUtils::PortalUrl()
{
    constexpr std::string_view Fallback = "https://localhost:8444/portal";
    if (const auto settings = Platform::Find<Platform::Settings>())
        return settings->GetString("CorvanePrivacyPortalUrl", std::string(Fallback));
    return std::string(Fallback);
}

std::string ComplianceUtils::PortalUrlAutoLogin(std::string_view appId, std::string_view playerId, std::string_view pin,
                                                std::optional<std::string_view> path,
                                                std::optional<std::string_view> locale)
{
    std::string pathPart = path ? std::string(*path) : std::string();
    if (!pathPart.empty() && !pathPart.starts_with("/"))
        pathPart.insert(0, "/");
    const std::string localePart = locale && !locale->empty() ? "&locale=" + EncodeQueryValue(*locale) : std::string();
    return PortalUrl() + "/#/app/" + std::string(appId) + "/player/" + std::string(playerId) + pathPart +
           "?playerPin=" + EncodeQueryValue(pin) + localePart;
}

void VskDependencyServicesCompliance::Init(Core::Vsk::Builder& vskBuilder)
{
    vskBuilder.SetFactory<ComplianceServiceBase>(
        [](Core::Vsk::Initializer& vsk) -> std::shared_ptr<ComplianceServiceBase> {
            return New<ComplianceService>(vsk.Get<ServiceClientBase>());
        });
    vskBuilder.SetFactory<CompliancePinCacheBase>(
        [](Core::Vsk::Initializer& vsk) -> std::shared_ptr<CompliancePinCacheBase> {
            return New<CompliancePinCache>(vsk.Get<Core::PreferencesBase>(), vsk.Get<ComplianceServiceBase>(),
                                           vsk.Get<ServiceClientBase>(), Platform::Find<Platform::ProtectedStore>());
        });
}

} // namespace Corvane::Services
