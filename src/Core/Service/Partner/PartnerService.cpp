#include "Core/Service/Partner/PartnerService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Packages/KvrRemoteLogger/IRemoteLogger.h"
#include "Platform/Json/Json.h"
#include "Runtime/DateTime.h"
#include "Runtime/Strings.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

/// Codes are credentials: remote logs name the attempt, never the code.
constexpr const char* MaskedCode = "***";

} // namespace

bool PartnerValidation::IsValidPartnerCode(PartnerType partnerType, const std::string& code)
{
    const std::size_t length = Runtime::CountCodePoints(code);
    switch (partnerType) {
    case PartnerType::Fizzo:
        return length == Constants::Partner::FizzoCodeFirstValidLength ||
               length == Constants::Partner::FizzoCodeSecondValidLength;
    case PartnerType::Velmora: return length <= Constants::Partner::VelmoraMaxValidLength;
    }
    return false;
}

void PartnerService::SetPartners(std::vector<PartnerData> partnerData)
{
    _partners = std::move(partnerData);
    _onPartnersReceived.Raise();
}

std::optional<PartnerData> PartnerService::GetPartner(PartnerType partnerType) const
{
    if (!_partners)
        return std::nullopt;
    const auto found =
        std::ranges::find_if(*_partners, [&](const PartnerData& partner) { return partner.Type == partnerType; });
    return found == _partners->end() ? std::nullopt : std::optional(*found);
}

std::string PartnerService::Localized(std::string_view key) const
{
    return _services.Localize ? _services.Localize(key) : std::string(key);
}

void PartnerService::Log(bool isError, std::string message,
                         std::vector<std::pair<std::string, std::string>> parameters) const
{
    if (!_services.RemoteLogger)
        return;
    Corvane::Core::VariantMap values;
    for (auto& [key, value] : parameters)
        values.Set(std::move(key), std::move(value));
    if (isError)
        _services.RemoteLogger->Error(std::move(message), RemoteLogContext, std::move(values));
    else
        _services.RemoteLogger->Info(std::move(message), RemoteLogContext, std::move(values));
}

void PartnerService::VerifyCode(PartnerType partnerType, const std::string& code)
{
    const auto partner = GetPartner(partnerType);
    if (!PartnerValidation::IsValidPartnerCode(partnerType, code) || !partner || !_services.Web) {
        _onPartnerCodeFailed.Raise(
            partnerType, std::make_shared<Error>(ErrorType::Default, Localized("partner_not_acceptable_code")));
        return;
    }
    const std::string channel(EnumName(partnerType));
    const std::int64_t now = DateTime::UtcNow().ToUnixSeconds();
    Log(false, "Partner Campaign Code Entered", {{"code", MaskedCode}, {"channel", channel}});
    auto request = New<CheckPartnerTicketRequest>(partner->TargetUrl);
    request->SetTicket(std::string(BuildInfo::ClientOs()), BuildInfo::BuildNumber(), code,
                       _services.User && _services.User->UserId ? *_services.User->UserId : "", now, _services.Salt);
    _services.Web->SendRequest<CheckPartnerTicketResponse>(
        std::move(request),
        Runtime::Weak(
            this,
            [this, partnerType, channel](CheckPartnerTicketResponse answer) {
                if (answer.Success()) {
                    Log(false, "Partner Campaign Code Rewarded", {{"code", MaskedCode}, {"channel", channel}});
                    _onPartnerCodeSucceed.Raise(partnerType);
                    return;
                }
                Log(true, "Partner Campaign Code Failure",
                    {{"error", answer.Message}, {"code", MaskedCode}, {"channel", channel}});
                const auto key = CheckPartnerTicketResponse::MessageKey(answer.GetStatus());
                _onPartnerCodeFailed.Raise(
                    partnerType, std::make_shared<Error>(ErrorType::PartnerVerificationError, Localized(key)));
            }),
        Runtime::Weak(this, [this, partnerType, channel](const WebError& error) {
            Log(true, "Partner Campaign Code Failure",
                {{"error", error.ErrorMessage()}, {"code", MaskedCode}, {"channel", channel}});
            _onPartnerCodeFailed.Raise(partnerType, std::make_shared<Error>(ErrorType::PartnerVerificationError,
                                                                            Localized("partner_not_acceptable_code")));
        }));
}

std::optional<std::vector<PartnerData>> PartnerService::PartnersOf(const Platform::JsonValue& answer)
{
    const Platform::JsonValue* partners = answer.Find("partners");
    if (!partners || partners->IsNull())
        return std::nullopt;
    std::vector<PartnerData> list;
    for (const PartnerWebData& entry : Platform::FromJsonValue<std::vector<PartnerWebData>>(*partners)) {
        const auto type = entry.GetPartnerType();
        if (!type)
            continue;
        list.push_back({.Type = *type,
                        .TargetUrl = entry.TargetUrl,
                        .Currency = entry.IsChip() ? PurchaseCurrency::Chip : PurchaseCurrency::Ticket,
                        .Amount = entry.Amount,
                        .IsShown = entry.IsShown});
    }
    return list;
}

Task<bool> PartnerService::CheckPartners()
{
    TaskCompletionSource<bool> done;
    if (!_services.Web) {
        done.SetResult(false);
        return done.GetTask();
    }
    _services.Web->Send(
        New<PartnerCheckRequest>(std::string(BuildInfo::ClientOs()), BuildInfo::BuildNumber()),
        [weak = Handle<PartnerService>(Runtime::Self(this)), done](const std::optional<std::string>& body) {
            const auto answer = Platform::JsonValue::Parse(body.value_or(""));
            return std::function<void()>([weak, done, answer] {
                const auto self = weak.Lock();
                const auto partners = PartnerService::PartnersOf(answer);
                if (!self || !partners) {
                    Logger::Info("Partner Check Event: Partners NOT Received!");
                    done.TrySetResult(false);
                    return;
                }
                self->SetPartners(*partners);
                const Platform::JsonValue* flag = answer.Find("show_friend_gift_chip_page");
                self->SetFriendGiftChipStatus(flag && flag->AsBool());
                Logger::Info("Partner Check Event: Partners Received!");
                done.TrySetResult(true);
            });
        },
        [done](const WebError&) {
            Logger::Info("Partner Check Event: Failed!");
            done.TrySetResult(false);
        });
    return done.GetTask();
}

} // namespace Quadrel::Core
