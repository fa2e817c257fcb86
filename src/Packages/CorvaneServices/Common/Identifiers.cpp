#include "Packages/CorvaneServices/Common/Identifiers.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneCore/Text/StringUtil.h"
#include "Runtime/Exception.h"

namespace Corvane::Services {

using Core::Preconditions;

template <class Tag> NumericId<Tag>::NumericId(std::int64_t value)
{
    if (Preconditions::True(value > 0, "{0} > 0", Tag::Name))
        _value = value;
}

template <class Tag> NumericId<Tag>::NumericId(std::string_view text)
{
    std::int64_t parsed = 0;
    if (Preconditions::True(Core::StringUtil::TryParseInvariant(text, parsed), "unable to parse '{0}' as long", text))
        *this = NumericId(parsed);
}

template class NumericId<VyidTag>;
template class NumericId<PidTag>;

Snuid::Snuid(std::optional<std::string> text)
{
    Core::MultiPreconditions checks;
    checks.NotNullOrEmpty(text, "snuid");
    checks.False(text == "0", "'0' is invalid Snuid");
    checks.False(text == "1", "'1' is invalid Snuid");
    if (checks.IsSuccessful())
        _value = std::move(text);
}

std::strong_ordering Snuid::operator<=>(const Snuid& other) const
{
    // Ordinal: an unset id sorts first, then byte by byte.
    if (!_value || !other._value)
        return _value.has_value() <=> other._value.has_value();
    const int order = _value->compare(*other._value);
    return order < 0   ? std::strong_ordering::less
           : order > 0 ? std::strong_ordering::greater
                       : std::strong_ordering::equal;
}

std::string PidInfo::ToString() const
{
    return "snid = " + Snid.ToString() + ", pid = " + PlayerId.ToString();
}

std::string VyidInfo::ToString() const
{
    return "snid = " + Snid.ToString() + ", vyid = " + Vyid.ToString();
}

std::string AccountTypeConverter::ToString(AccountType type)
{
    switch (type) {
    case AccountType::SingleType: return "SINGLE";
    case AccountType::MultiType: return "MULTI";
    }
    throw ArgumentException("Invalid account type");
}

AccountType AccountTypeConverter::FromString(std::string_view text)
{
    if (text == "SINGLE")
        return AccountType::SingleType;
    if (text == "MULTI")
        return AccountType::MultiType;
    throw ArgumentException("Invalid account type string");
}

} // namespace Corvane::Services
