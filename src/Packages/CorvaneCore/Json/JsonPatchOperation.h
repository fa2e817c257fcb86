#pragma once

#include "Packages/CorvaneCore/Json/JsonFragment.h"
#include "Packages/CorvaneCore/Json/JsonReader.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Core {

/// One operation of a JSON Patch document (RFC 6902). Paths are kept as texts and neither checked nor resolved;
/// values are kept as compact serialised JSON.
class JsonPatchOperation
{
public:
    explicit JsonPatchOperation(std::optional<std::string> path) : Path(std::move(path)) {}
    virtual ~JsonPatchOperation() = default;

    /// One operation read from an object, or null for null. Throws `ParseException` for malformed JSON and
    /// `FormatException` for an unknown or missing "op".
    static std::shared_ptr<JsonPatchOperation> Parse(JsonReader& reader);

    /// Writes the operation as one object.
    virtual void ToJson(JsonFragment& fragment) const = 0;
    JsonFragment ToJson() const;

    std::optional<std::string> Path;

protected:
    /// Writes the text under the key, or null for none.
    static void WriteText(JsonFragment& fragment, std::string_view key, const std::optional<std::string>& text);
};

} // namespace Corvane::Core
