#include "Core/Utils/Events/DeepLinkEvent.h"
#include "Core/Utils/Util.h"

#include <cstddef>
#include <cstdint>

namespace {

class LinkEvent final : public Quadrel::Core::DeepLinkEvent
{
public:
    using DeepLinkEvent::DeepLinkEvent;
    void Execute() override {}
};

} // namespace

// Links and queries come from outside: parsing one never throws, and a parsed query holds only names that the text
// gave a value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Quadrel::Core::Util;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto query = Util::ParseQueryString(text)) {
        std::string withoutMarks = text;
        std::erase(withoutMarks, '?');
        for (const auto& [name, value] : *query) {
            if (withoutMarks.find(name + "=") == std::string::npos)
                __builtin_trap();
        }
    }
    const LinkEvent link(text);
    static_cast<void>(Util::ValidateEmail(text));
    static_cast<void>(Util::ConvertToInt(text));
    return 0;
}
