/*
 * Writes an operation that has a source and a target path as one object, with the members in the
 * order "op", "from", "path".
 */
#include "Packages/CorvaneCore/Json/JsonPatchFromOperation.h"

namespace Corvane::Core {

void JsonPatchFromOperation::ToJson(JsonFragment& fragment) const
{
    fragment.ObjectBegin();
    fragment.Put("op", _op);
    WriteText(fragment, "from", From);
    WriteText(fragment, "path", Path);
    fragment.ObjectEnd();
}

} // namespace Corvane::Core
