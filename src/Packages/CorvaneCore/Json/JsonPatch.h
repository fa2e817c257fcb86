#pragma once

#include "Packages/CorvaneCore/Json/JsonFragment.h"
#include "Packages/CorvaneCore/Json/JsonReader.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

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
};

/// add, replace and test: a path and a value, absent when the document gave null.
class JsonPatchValueOperation : public JsonPatchOperation
{
public:
    JsonPatchValueOperation(std::string_view op, std::optional<std::string> path, std::optional<JsonFragment> value) :
        JsonPatchOperation(std::move(path)), Value(std::move(value)), _op(op)
    {}

    void ToJson(JsonFragment& fragment) const override;

    std::optional<JsonFragment> Value;

private:
    std::string_view _op;
};

/// copy and move: from one path to another.
class JsonPatchFromOperation : public JsonPatchOperation
{
public:
    JsonPatchFromOperation(std::string_view op, std::optional<std::string> from, std::optional<std::string> path) :
        JsonPatchOperation(std::move(path)), From(std::move(from)), _op(op)
    {}

    void ToJson(JsonFragment& fragment) const override;

    std::optional<std::string> From;

private:
    std::string_view _op;
};

class JsonPatchOperationAdd final : public JsonPatchValueOperation
{
public:
    JsonPatchOperationAdd(std::optional<std::string> path, std::optional<JsonFragment> value) :
        JsonPatchValueOperation("add", std::move(path), std::move(value))
    {}
};

class JsonPatchOperationReplace final : public JsonPatchValueOperation
{
public:
    JsonPatchOperationReplace(std::optional<std::string> path, std::optional<JsonFragment> value) :
        JsonPatchValueOperation("replace", std::move(path), std::move(value))
    {}
};

class JsonPatchOperationTest final : public JsonPatchValueOperation
{
public:
    JsonPatchOperationTest(std::optional<std::string> path, std::optional<JsonFragment> value) :
        JsonPatchValueOperation("test", std::move(path), std::move(value))
    {}
};

class JsonPatchOperationRemove final : public JsonPatchOperation
{
public:
    using JsonPatchOperation::JsonPatchOperation;

    void ToJson(JsonFragment& fragment) const override;
};

class JsonPatchOperationCopy final : public JsonPatchFromOperation
{
public:
    JsonPatchOperationCopy(std::optional<std::string> from, std::optional<std::string> path) :
        JsonPatchFromOperation("copy", std::move(from), std::move(path))
    {}
};

class JsonPatchOperationMove final : public JsonPatchFromOperation
{
public:
    JsonPatchOperationMove(std::optional<std::string> from, std::optional<std::string> path) :
        JsonPatchFromOperation("move", std::move(from), std::move(path))
    {}
};

using JsonPatchOperations = std::vector<std::shared_ptr<JsonPatchOperation>>;

struct JsonPatchOperationUtil
{
    /// The operations of a document, or none for the document null.
    static std::optional<JsonPatchOperations> Parse(std::string_view json);
    static JsonFragment ToJson(const std::optional<JsonPatchOperations>& operations);
    static void ToJson(const std::optional<JsonPatchOperations>& operations, JsonFragment& fragment);
};

} // namespace Corvane::Core
