#pragma once

#include "Core/Utils/Util.h"
#include "Runtime/Format.h"

#include <string>
#include <string_view>

namespace Quadrel::Core {

struct StringExtensions
{
    /// Composite formatting in the current language's culture, as `Util::LocalizedFormat` without the lookup.
    template <class... Args> static std::string Format(std::string_view formatted, const Args&... parameters)
    {
        return Runtime::Format(Util::CurrentCulture(), formatted, parameters...);
    }
};

} // namespace Quadrel::Core
