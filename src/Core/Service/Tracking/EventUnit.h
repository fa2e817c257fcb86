/*
 * Turns each value into text as it is added and joins the parts only on conversion to a string,
 * which may happen implicitly.
 */
#pragma once

#include "Runtime/Format.h"

#include <vector>

namespace Quadrel::Core {

/// Colon-separated tracking values: `EventUnit().Add("a").Add(1)` reads "a:1".
class EventUnit
{
public:
    template <class T> EventUnit& Add(const T& value)
    {
        _parts.push_back(ToText(value));
        return *this;
    }

    std::string ToString() const;
    operator std::string() const { return ToString(); }

private:
    std::vector<std::string> _parts;
};

} // namespace Quadrel::Core
