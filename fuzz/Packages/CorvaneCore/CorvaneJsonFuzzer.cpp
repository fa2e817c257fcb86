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

/// What text can carry of a value: texts and keys with malformed bytes replaced (so two keys may become one), and
/// null for a number that JSON cannot hold.
Variant Writable(const Variant& value)
{
    if (value.AsDouble() && !std::isfinite(*value.AsDouble()))
        return {};
    if (value.AsString())
        return Normalised(*value.AsString());
    if (const VariantList* list = value.AsList()) {
        VariantList writable;
        for (const Variant& element : *list)
            writable.push_back(Writable(element));
        return writable;
    }
    if (const VariantMap* map = value.AsDictionary()) {
        VariantMap writable;
        for (const auto& [key, element] : *map)
            writable.Set(Normalised(key), Writable(element));
        return writable;
    }
    return value;
}

/// Equal as written text can tell: a whole double reads back as an integer.
bool Same(const Variant& expected, const Variant& reread)
{
    if (expected.IsNumber())
        return reread.IsNumber() && NumberOf(expected) == NumberOf(reread);
    if (const VariantList* list = expected.AsList()) {
        const VariantList* other = reread.AsList();
        if (!other || other->size() != list->size())
            return false;
        for (std::size_t index = 0; index < list->size(); ++index)
            if (!Same((*list)[index], (*other)[index]))
                return false;
        return true;
    }
    if (const VariantMap* map = expected.AsDictionary()) {
        const VariantMap* other = reread.AsDictionary();
        if (!other || other->size() != map->size())
            return false;
        for (const auto& [key, value] : *map) {
            const Variant* found = other->Find(key);
            if (!found || !Same(value, *found))
                return false;
        }
        return true;
    }
    return expected == reread;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Variant value = Json::Deserialize(text);
    const Variant expected = Writable(value);
    if (!Same(expected, Json::Deserialize(Json::Serialize(value))))
        std::abort();
    if (!Same(expected, Json::Deserialize(Json::SerializeHumanReadable(value))))
        std::abort();
    return 0;
}
