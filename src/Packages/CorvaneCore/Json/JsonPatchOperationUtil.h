#pragma once

#include "Packages/CorvaneCore/Json/JsonFragment.h"
#include "Packages/CorvaneCore/Json/JsonPatchOperation.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Corvane::Core {

using JsonPatchOperations = std::vector<std::shared_ptr<JsonPatchOperation>>;

struct JsonPatchOperationUtil
{
    /// The operations of a document, or none for the document null.
    static std::optional<JsonPatchOperations> Parse(std::string_view json);
    static JsonFragment ToJson(const std::optional<JsonPatchOperations>& operations);
    static void ToJson(const std::optional<JsonPatchOperations>& operations, JsonFragment& fragment);
};

} // namespace Corvane::Core
