/*
 * Models the two patch operations that take their content from another path instead of carrying a
 * value. The shared base holds the source path and the operation name and does the writing; the
 * concrete classes only supply that name.
 */
#pragma once

#include "Packages/CorvaneCore/Json/JsonFragment.h"
#include "Packages/CorvaneCore/Json/JsonPatchOperation.h"

#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Core {

/// copy and move: from one path to another.
class JsonPatchFromOperation : public JsonPatchOperation
{
public:
    // _op keeps a view, so op must refer to text that outlives the object; the derived classes
    // pass string literals.
    JsonPatchFromOperation(std::string_view op, std::optional<std::string> from, std::optional<std::string> path) :
        JsonPatchOperation(std::move(path)), From(std::move(from)), _op(op)
    {}

    void ToJson(JsonFragment& fragment) const override;

    std::optional<std::string> From;

private:
    std::string_view _op;
};

class JsonPatchOperationCopy final : public JsonPatchFromOperation
{
public:
    // Both parameters have one type, so swapped arguments still compile: the source comes first,
    // then the target.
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

} // namespace Corvane::Core
