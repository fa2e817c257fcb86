/*
 * Writes a removal as one object holding just "op" and "path", since it carries no value.
 */
#include "Packages/CorvaneCore/Json/JsonPatchOperationRemove.h"

namespace Corvane::Core {

void JsonPatchOperationRemove::ToJson(JsonFragment& fragment) const
{
    fragment.ObjectBegin();
    fragment.Put("op", std::string_view("remove"));
    WriteText(fragment, "path", Path);
    fragment.ObjectEnd();
}

} // namespace Corvane::Core
