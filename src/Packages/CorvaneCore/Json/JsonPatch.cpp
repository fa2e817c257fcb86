/*
 * Reads JSON Patch documents into lists of polymorphic operation objects and writes them back as
 * JSON. Parsing pulls tokens from one JsonReader: the list parser walks the array and hands the
 * same reader to the operation parser, which gathers the members and then picks the concrete class
 * from "op". Writing goes the other way, with each operation appending its object to a shared
 * JsonFragment. Nothing here applies a patch to a document.
 */
#include "Packages/CorvaneCore/Json/JsonPatch.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Runtime/Format.h"

namespace Corvane::Core {

namespace {

// Absent text is still written, as an explicit null, so the key is present in either case.
void WriteText(JsonFragment& fragment, std::string_view key, const std::optional<std::string>& text)
{
    if (text)
        fragment.Put(key, std::string_view(*text));
    else
        fragment.PutNull(key);
}

// The result holds a text whenever this returns, since null throws; that is why the caller may
// dereference it unchecked.
std::optional<std::string> ReadRequiredString(JsonReader& reader, std::string_view member)
{
    const auto text = reader.ReadString();
    if (!text)
        throw FormatException(Format("The member \"{0}\" of a patch operation must not be null", member));
    return text->ToString();
}

} // namespace

std::shared_ptr<JsonPatchOperation> JsonPatchOperation::Parse(JsonReader& reader)
{
    if (!reader.ReadObjectStart())
        return nullptr;
    std::string op;
    std::optional<std::string> path;
    std::optional<std::string> from;
    std::optional<JsonFragment> value;
    // Members may come in any order, so they are gathered first and "op" is judged after the
    // closing brace. Each branch has to consume exactly one value, or the next ReadKey would start
    // in the middle of it. A repeated member replaces the earlier one.
    while (const auto key = reader.ReadKey()) {
        if (*key == "op") {
            op = *ReadRequiredString(reader, "op");
        } else if (*key == "path") {
            path = ReadRequiredString(reader, "path");
        } else if (*key == "from") {
            const auto text = reader.ReadString();
            from = text ? std::optional(text->ToString()) : std::nullopt;
        } else if (*key == "value") {
            const Variant read = reader.ReadObject();
            // The value is rebuilt from the parsed Variant, not cut from the source, so its
            // spacing is lost. Null and a missing member both end up as no value.
            value = read.IsNull() ? std::nullopt : std::optional(JsonFragment(Json::Serialize(read)));
        } else {
            reader.IgnoreObject();
        }
    }

    if (op == "add")
        return std::make_shared<JsonPatchOperationAdd>(std::move(path), std::move(value));
    if (op == "remove")
        return std::make_shared<JsonPatchOperationRemove>(std::move(path));
    if (op == "replace")
        return std::make_shared<JsonPatchOperationReplace>(std::move(path), std::move(value));
    if (op == "copy")
        return std::make_shared<JsonPatchOperationCopy>(std::move(from), std::move(path));
    if (op == "move")
        return std::make_shared<JsonPatchOperationMove>(std::move(from), std::move(path));
    if (op == "test")
        return std::make_shared<JsonPatchOperationTest>(std::move(path), std::move(value));
    // Also reached when "op" is missing, because op then matches no name. A missing "path" is not
    // rejected; it stays absent.
    throw FormatException(Format("Unexpected operation type: {0}", op));
}

JsonFragment JsonPatchOperation::ToJson() const
{
    JsonFragment fragment;
    ToJson(fragment);
    return fragment;
}

void JsonPatchValueOperation::ToJson(JsonFragment& fragment) const
{
    fragment.ObjectBegin();
    fragment.Put("op", _op);
    WriteText(fragment, "path", Path);
    // An absent value is written as null, which Parse reads back as absent.
    if (Value)
        fragment.Put("value", *Value);
    else
        fragment.PutNull("value");
    fragment.ObjectEnd();
}

void JsonPatchFromOperation::ToJson(JsonFragment& fragment) const
{
    fragment.ObjectBegin();
    fragment.Put("op", _op);
    WriteText(fragment, "from", From);
    WriteText(fragment, "path", Path);
    fragment.ObjectEnd();
}

void JsonPatchOperationRemove::ToJson(JsonFragment& fragment) const
{
    fragment.ObjectBegin();
    // The explicit view matters where bool and string_view overloads meet: C++ prefers to turn a
    // bare literal, a pointer, into bool.
    fragment.Put("op", std::string_view("remove"));
    WriteText(fragment, "path", Path);
    fragment.ObjectEnd();
}

std::optional<JsonPatchOperations> JsonPatchOperationUtil::Parse(std::string_view json)
{
    JsonReader reader(json);
    if (!reader.ReadArrayStart())
        return std::nullopt;
    JsonPatchOperations operations;
    // Asked once before the loop, so that `[]` gives an empty list instead of an attempt to read
    // an operation.
    if (reader.ReadArrayInitial()) {
        do
            operations.push_back(JsonPatchOperation::Parse(reader));
        while (reader.ReadArrayNext());
    }
    return operations;
}

JsonFragment JsonPatchOperationUtil::ToJson(const std::optional<JsonPatchOperations>& operations)
{
    JsonFragment fragment;
    ToJson(operations, fragment);
    return fragment;
}

void JsonPatchOperationUtil::ToJson(const std::optional<JsonPatchOperations>& operations, JsonFragment& fragment)
{
    if (!operations) {
        fragment.WriteNull();
        return;
    }
    fragment.ArrayBegin();
    for (const auto& operation : *operations) {
        // A null pointer stands for a null array element, as Parse stores it, so such elements
        // survive a round trip.
        if (operation)
            operation->ToJson(fragment);
        else
            fragment.WriteNull();
    }
    fragment.ArrayEnd();
}

} // namespace Corvane::Core
