// The strict pull reader, the serialised-text check of the writer and patch documents: malformed input only ever
// throws the documented exceptions.
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Json/JsonPatchOperationUtil.h"
#include "Packages/CorvaneCore/Json/TextLocation.h"
#include "Runtime/Exception.h"

#include <cstdint>
#include <string_view>

using namespace Corvane::Core;

namespace {

// Swallows just these four exception types. Anything else escapes the entry point, which the
// fuzzing engine counts as a crash. Each parser gets its own call, so a throw in one does not keep
// the next from seeing the input.
template <class Read> void Tolerate(Read read)
{
    try {
        read();
    } catch (const ParseException&) {
    } catch (const Runtime::ArgumentException&) {
    } catch (const Runtime::FormatException&) {
    } catch (const Runtime::InvalidOperationException&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Tolerate([&] {
        // The writer runs only on a value that was read in full, since a throw from ReadObject
        // leaves the lambda first.
        JsonReader reader(text);
        const Variant value = reader.ReadObject();
        Json::Serialize(value);
    });
    // A fresh reader, so that skipping starts again at the beginning of the text.
    Tolerate([&] { JsonReader(text).IgnoreObject(); });
    Tolerate([&] { JsonPatchOperationUtil::Parse(text); });
    Tolerate([&] {
        JsonFragment fragment(true);
        fragment.WriteSerialized(text);
    });
    Tolerate([&] {
        const JsonString string(text);
        string.ToString();
        string.GetHashCode();
    });
    return 0;
}
