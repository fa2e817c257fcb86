#pragma once

#include "Runtime/Enum.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Corvane::Core {

/// The members of flags enumerations (those named with `QUADREL_ENUM`) that a value is made of.
struct EnumUtils
{
    /// Every member whose number is 0 or a single bit, in ascending order of number; the value only picks the type.
    template <NamedEnum E> static std::vector<E> GetFlagsIndividual(E)
    {
        std::vector<E> individual;
        std::uint64_t mask = 1;
        for (const E member : Ascending<E>()) {
            const std::uint64_t number = Bits(member);
            if (number == 0) {
                individual.push_back(member);
                continue;
            }
            while (mask < number && mask != 0)
                mask <<= 1;
            if (number == mask)
                individual.push_back(member);
        }
        return individual;
    }

    /// The candidates (all members with `includeUnions`, else the individual ones) whose bits all lie within the
    /// value's; members of number 0 only with `includeZero`.
    template <NamedEnum E> static std::vector<E> GetFlags(E value, bool includeZero, bool includeUnions)
    {
        const std::vector<E> candidates = includeUnions ? Ascending<E>() : GetFlagsIndividual(value);
        std::vector<E> flags;
        for (const E candidate : candidates) {
            const std::uint64_t number = Bits(candidate);
            if ((number & ~Bits(value)) == 0 && (number != 0 || includeZero))
                flags.push_back(candidate);
        }
        return flags;
    }

private:
    template <class E> static std::uint64_t Bits(E value) { return static_cast<std::uint64_t>(ToUnderlying(value)); }

    template <NamedEnum E> static std::vector<E> Ascending()
    {
        std::vector<E> members(EnumValues<E>().begin(), EnumValues<E>().end());
        std::ranges::sort(members, {}, [](E member) { return Bits(member); });
        return members;
    }
};

} // namespace Corvane::Core
