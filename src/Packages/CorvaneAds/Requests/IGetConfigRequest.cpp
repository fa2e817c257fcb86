/*
 * Wraps the answer's text and, when it decodes to a JSON object, that object too.
 */
#include "Packages/CorvaneAds/Requests/IGetConfigRequest.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Packages/CorvaneCore/Util/Option.h"

namespace Corvane::Ads {

GetConfigResponse GetConfigResponse::Parse(const std::optional<std::string>& text)
{
    GetConfigResponse response;
    response.InitConfig = text;
    if (!text)
        return response;
    Core::Variant value = Core::Json::Deserialize(*text);
    // A JSON array or number leaves the dictionary none, while InitConfig still holds the text.
    if (Core::VariantMap* object = value.AsDictionary())
        response.InitConfigDictionary = std::move(*object);
    return response;
}

} // namespace Corvane::Ads
