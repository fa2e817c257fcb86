/*
 * Turns one patch object from a JsonReader into the matching concrete operation, and offers the
 * writing helpers that the operation classes share. Members are collected first and the class is
 * chosen by "op" afterwards, so their order in the text does not matter.
 */
#include "Packages/CorvaneCore/Json/JsonPatchOperation.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Json/JsonPatchFromOperation.h"
#include "Packages/CorvaneCore/Json/JsonPatchOperationRemove.h"
#include "Packages/CorvaneCore/Json/JsonPatchValueOperation.h"

#include "Runtime/Format.h"

namespace Corvane::Core {

namespace {

// Throws on null, so a returned optional is never empty and Parse can dereference it directly.
std::optional<std::string> ReadRequiredString(JsonReader& reader, std::string_view member)
{
    const auto text = reader.ReadString();
    if (!text)
        throw FormatException(Format("The member \"{0}\" of a patch operation must not be null", member));
    return text->ToString();
}

} // namespace

std::shared_ptr<JsonPatchOperation> JsonPatchOperation::Parse(JsonReader& reader)
{
    // The literal null is consumed here and gives a null pointer; anything else but an object
    // makes the reader throw.
    if (!reader.ReadObjectStart())
        return nullptr;
    std::string op;
    std::optional<std::string> path;
    std::optional<std::string> from;
    std::optional<JsonFragment> value;
    while (const auto key = reader.ReadKey()) {
        if (*key == "op") {
            op = *ReadRequiredString(reader, "op");
        } else if (*key == "path") {
            path = ReadRequiredString(reader, "path");
        } else if (*key == "from") {
            const auto text = reader.ReadString();
            from = text ? std::optional(text->ToString()) : std::nullopt;
        } else if (*key == "value") {
            // ReadObject accepts any kind of value, scalars and arrays included. Its result is
            // serialised again in compact form.
            const Variant read = reader.ReadObject();
            value = read.IsNull() ? std::nullopt : std::optional(JsonFragment(Json::Serialize(read)));
        } else {
            // The value of an unknown member must still be consumed, or ReadKey would meet it in
            // place of a key.
            reader.IgnoreObject();
        }
    }

    if (op == "add")
        return std::make_shared<JsonPatchOperationAdd>(std::move(path), std::move(value));
    if (op == "remove")
        return std::make_shared<JsonPatchOperationRemove>(std::move(path));
    if (op == "replace")
        return std::make_shared<JsonPatchOperationReplace>(std::move(path), std::move(value));
    if (op == "copy")
        return std::make_shared<JsonPatchOperationCopy>(std::move(from), std::move(path));
    if (op == "move")
        return std::make_shared<JsonPatchOperationMove>(std::move(from), std::move(path));
    if (op == "test")
        return std::make_shared<JsonPatchOperationTest>(std::move(path), std::move(value));
    // A missing "op" ends here as well, since it matches none of the names above.
    throw FormatException(Format("Unexpected operation type: {0}", op));
}

void JsonPatchOperation::WriteText(JsonFragment& fragment, std::string_view key, const std::optional<std::string>& text)
{
    if (text)
        fragment.Put(key, std::string_view(*text));
    else
        fragment.PutNull(key);
}

// Convenience form that hands a fresh fragment to the virtual overload, so the concrete class
// decides the content.
JsonFragment JsonPatchOperation::ToJson() const
{
    JsonFragment fragment;
    ToJson(fragment);
    return fragment;
}

} // namespace Corvane::Core
