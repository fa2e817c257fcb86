// The lenient whole-document reader: any input reads without a fault, and what it reads writes back to text that
// reads as the same value.
#include "Packages/CorvaneCore/Json/Json.h"
#include "Runtime/Strings.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace Corvane::Core;

namespace {

/// The text as it reads back: malformed bytes become U+FFFD.
std::string Normalised(std::string_view text)
{
    std::string normalised;
    while (!text.empty())
        Runtime::AppendCodePoint(normalised, Runtime::TakeCodePoint(text));
    return normalised;
}

double NumberOf(const Variant& value)
{
    return value.AsInteger() ? static_cast<double>(*value.AsInteger()) : *value.AsDouble();
}

/// Equal as written text can tell: a whole double reads back as an integer, and a value that JSON cannot hold as
/// null.
bool Same(const Variant& read, const Variant& reread)
{
    if (read.AsDouble() && !std::isfinite(*read.AsDouble()))
        return reread.IsNull();
    if (read.IsNumber())
        return reread.IsNumber() && NumberOf(read) == NumberOf(reread);
    if (read.AsString())
        return reread.AsString() && Normalised(*read.AsString()) == *reread.AsString();
    if (const VariantList* list = read.AsList()) {
        const VariantList* other = reread.AsList();
        if (!other || other->size() != list->size())
            return false;
        for (std::size_t index = 0; index < list->size(); ++index)
            if (!Same((*list)[index], (*other)[index]))
                return false;
        return true;
    }
    if (const VariantMap* map = read.AsDictionary()) {
        const VariantMap* other = reread.AsDictionary();
        if (!other || other->size() != map->size())
            return false;
        for (const auto& [key, value] : *map) {
            const Variant* found = other->Find(Normalised(key));
            if (!found || !Same(value, *found))
                return false;
        }
        return true;
    }
    return read == reread;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Variant value = Json::Deserialize(text);
    if (!Same(value, Json::Deserialize(Json::Serialize(value))))
        std::abort();
    if (!Same(value, Json::Deserialize(Json::SerializeHumanReadable(value))))
        std::abort();
    return 0;
}
