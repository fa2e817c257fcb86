#include "Packages/CorvaneServices/Compliance/ComplianceServiceBase.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"

namespace Corvane::Services {

using Core::CollectionsUtil;
using Core::Variant;
using Core::VariantMap;
namespace {

constexpr std::string_view PlayerDeletedCategory = "Compliance.Player.Deleted";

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

} // namespace Corvane::Services
