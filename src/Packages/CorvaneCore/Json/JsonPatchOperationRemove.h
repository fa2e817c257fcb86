/*
 * Declares the one patch operation that needs nothing beyond the base class's path, and therefore
 * derives from that base directly.
 */
#pragma once

#include "Packages/CorvaneCore/Json/JsonFragment.h"
#include "Packages/CorvaneCore/Json/JsonPatchOperation.h"

namespace Corvane::Core {

class JsonPatchOperationRemove final : public JsonPatchOperation
{
public:
    using JsonPatchOperation::JsonPatchOperation;

    void ToJson(JsonFragment& fragment) const override;
};

} // namespace Corvane::Core
