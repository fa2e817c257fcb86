/*
 * Stateless helpers for lists: one reorders a vector in place, the other turns it into a single
 * text.
 */
#pragma once

#include "Runtime/Format.h"
#include "Runtime/Random.h"
#include "Runtime/Strings.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Quadrel::Core {

struct Extentions
{
    /// Fisher-Yates from the end, on the run's shared generator.
    template <class T> static void Shuffle(std::vector<T>& list)
    {
        // Each pass settles slot n - 1 with a pick from the first n elements, itself included;
        // three elements take two swaps, and an empty or single-element list takes none.
        for (auto n = list.size(); n > 1; --n) {
            const auto k = static_cast<std::size_t>(Runtime::Random::Range(0, static_cast<int>(n)));
            std::swap(list[k], list[n - 1]);
        }
    }

    /// The elements' texts joined by ",".
    template <class T> static std::string GetStringValue(const std::vector<T>& list)
    {
        std::vector<std::string> texts;
        for (const auto& item : list)
            texts.push_back(Runtime::ToText(item));
        return Runtime::Join(texts, ",");
    }
};

} // namespace Quadrel::Core
