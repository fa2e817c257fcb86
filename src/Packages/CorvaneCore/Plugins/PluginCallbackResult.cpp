#include "Packages/CorvaneCore/Plugins/PluginCallbackResult.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneCore/Util/Option.h"

namespace Corvane::Core {

std::optional<std::string> PluginCallbackResult::AsJsonString() const
{
    if (!Preconditions::False(_data.IsNull(), "data"))
        return std::nullopt;
    try {
        VariantMap object;
        object.Set("callbackId", _callbackId);
        object.Set("data", DataAsString() ? Variant(*DataAsString()) : Variant());
        object.Set("error", ErrorAsString() ? Variant(*ErrorAsString()) : Variant());
        return Json::Serialize(Variant(std::move(object)));
    } catch (...) {
        return std::string();
    }
}

} // namespace Corvane::Core
