/*
 * Converts one callback message of the native ads SDK between JSON text and a typed record.
 * Reading treats the message as a whole: a `std::exception` from any part, nested records
 * included, is logged and leaves no message. Writing puts the nested records back as JSON values.
 */
#include "Packages/CorvaneAds/Native/NativeAdMessage.h"

#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/JsonFields.h"
#include "Packages/CorvaneCore/Json/Json.h"

namespace Corvane::Ads {

using Core::Variant;
using Core::VariantMap;
using namespace JsonFields;

std::optional<NativeAdMessage> NativeAdMessage::CreateFromJson(const OptionalText& json)
{
    if (!json)
        return std::nullopt;
    try {
        const VariantMap object = ParseObject(*json);
        NativeAdMessage message;
        message.objectHashCode = Text(object, "objectHashCode");
        message.impressionId = Text(object, "impressionId");
        message.surfaceName = Text(object, "surfaceName");
        message.adCreativeType = Text(object, "adCreativeType");
        message.stage = Text(object, "stage");
        // The test asks whether the value is a boolean, not whether it is true, so a sent false is
        // assigned as well.
        if (const Variant* rewarded = object.Find("isRewardedAd"); rewarded != nullptr && rewarded->AsBool())
            message.isRewardedAd = *rewarded->AsBool();
        if (const Variant* loaded = object.Find("loadedAdDetails"); loaded != nullptr && !loaded->IsNull()) {
            // `Text` gives a nested object back as its JSON, so the details may arrive as an
            // object or as a text holding one. Details with every member at its default are then
            // dropped, as if the key were absent.
            message.loadedAdDetails = LoadedAdDetails::CreateFromJson(Text(object, "loadedAdDetails"));
            if (message.loadedAdDetails && message.loadedAdDetails->IsNull())
                message.loadedAdDetails.reset();
        }
        if (const Variant* details = object.Find("adLifeCycleCallbackDetails");
            details != nullptr && !details->IsNull()) {
            // `ReadAsSent` keeps an empty ErrorCode beside a filled ErrorMessage, where
            // `CreateFromJson` would clear it.
            message.adLifeCycleCallbackDetails =
                AdLifeCycleCallbackDetails::ReadAsSent(Text(object, "adLifeCycleCallbackDetails"));
            if (message.adLifeCycleCallbackDetails->IsNull())
                message.adLifeCycleCallbackDetails.reset();
        }
        return message;
    } catch (const std::exception& error) {
        AdLogger::Info(std::string("NativeAdMessage: JSON Error! Exception message: ") + error.what() +
                       " String object: " + *json);
        return std::nullopt;
    }
}

// Each nested record's text is parsed again before it goes in; added as it is, it would become a
// quoted string inside the message. Blank error members are left out, so an empty ErrorCode does
// not survive a write and a read.
std::string NativeAdMessage::ToString() const
{
    VariantMap object{
        {"objectHashCode", Value(objectHashCode)},
        {"impressionId", Value(impressionId)},
        {"surfaceName", Value(surfaceName)},
        {"adCreativeType", Value(adCreativeType)},
        {"loadedAdDetails", loadedAdDetails ? Core::Json::Deserialize(loadedAdDetails->ToString()) : Variant()},
        {"stage", Value(stage)},
        {"isRewardedAd", isRewardedAd},
        {"adLifeCycleCallbackDetails",
         adLifeCycleCallbackDetails ? Core::Json::Deserialize(adLifeCycleCallbackDetails->ToString()) : Variant()}};
    return Variant(std::move(object)).ToString();
}

} // namespace Corvane::Ads
