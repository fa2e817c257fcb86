/*
 * Converts between a whole patch document and a list of operations, leaving each element to
 * JsonPatchOperation. Three cases stay distinct in both directions: the document null is no list,
 * `[]` is an empty list, and a null element is a null pointer.
 */
#include "Packages/CorvaneCore/Json/JsonPatchOperationUtil.h"

namespace Corvane::Core {

std::optional<JsonPatchOperations> JsonPatchOperationUtil::Parse(std::string_view json)
{
    JsonReader reader(json);
    if (!reader.ReadArrayStart())
        return std::nullopt;
    JsonPatchOperations operations;
    if (reader.ReadArrayInitial()) {
        do
            operations.push_back(JsonPatchOperation::Parse(reader));
        while (reader.ReadArrayNext());
    }
    // Text after the closing bracket is not looked at.
    return operations;
}

JsonFragment JsonPatchOperationUtil::ToJson(const std::optional<JsonPatchOperations>& operations)
{
    JsonFragment fragment;
    ToJson(operations, fragment);
    return fragment;
}

// Appends to the caller's fragment, so a patch can become part of larger JSON.
void JsonPatchOperationUtil::ToJson(const std::optional<JsonPatchOperations>& operations, JsonFragment& fragment)
{
    if (!operations) {
        fragment.WriteNull();
        return;
    }
    fragment.ArrayBegin();
    for (const auto& operation : *operations) {
        if (operation)
            operation->ToJson(fragment);
        else
            fragment.WriteNull();
    }
    fragment.ArrayEnd();
}

} // namespace Corvane::Core
