/*
 * Models the patch operations that pair a path with a value. The shared base stores both, along
 * with the operation name, and does the writing; the concrete classes differ only in the name they
 * pass up.
 */
#pragma once

#include "Packages/CorvaneCore/Json/JsonFragment.h"
#include "Packages/CorvaneCore/Json/JsonPatchOperation.h"

#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Core {

/// add, replace and test: a path and a value, absent when the document gave null.
class JsonPatchValueOperation : public JsonPatchOperation
{
public:
    // _op is a view and copies nothing, so op must outlive the object, as the literals passed
    // below do.
    JsonPatchValueOperation(std::string_view op, std::optional<std::string> path, std::optional<JsonFragment> value) :
        JsonPatchOperation(std::move(path)), Value(std::move(value)), _op(op)
    {}

    // Hides the base's ToJson without arguments for callers holding this type; they can reach it
    // through a JsonPatchOperation reference.
    void ToJson(JsonFragment& fragment) const override;

    // Serialised text that ToJson embeds without checking it again.
    std::optional<JsonFragment> Value;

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

} // namespace Corvane::Core
