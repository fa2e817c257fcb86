/*
 * Both methods walk the entries in the order they were added, so a lookup costs time in proportion
 * to their number.
 */
#include "Packages/CorvaneCore/Text/NameValueCollection.h"

#include "Packages/CorvaneCore/Text/HttpUtility.h"

namespace Corvane::Core {

std::vector<std::string> NameValueCollection::GetValues(const std::optional<std::string>& name) const
{
    std::vector<std::string> values;
    // An absent name equals only an absent key, so nullopt finds the values without a name but not
    // those under "".
    for (const auto& [key, value] : _entries)
        if (key == name)
            values.push_back(value);
    return values;
}

std::string NameValueCollection::ToString() const
{
    std::string text;
    for (const auto& [name, value] : _entries) {
        if (!text.empty())
            text += '&';
        if (name)
            text.append(*name).append("=");
        text += HttpUtility::UrlEncode(value);
    }
    return text;
}

} // namespace Corvane::Core
