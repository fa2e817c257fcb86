/*
 * Writes an operation that carries a value as one object, in the order "op", "path", "value"; an
 * absent value is written as null.
 */
#include "Packages/CorvaneCore/Json/JsonPatchValueOperation.h"

namespace Corvane::Core {

void JsonPatchValueOperation::ToJson(JsonFragment& fragment) const
{
    fragment.ObjectBegin();
    fragment.Put("op", _op);
    WriteText(fragment, "path", Path);
    if (Value)
        fragment.Put("value", *Value);
    else
        fragment.PutNull("value");
    fragment.ObjectEnd();
}

} // namespace Corvane::Core
