#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <vector>

namespace Quadrel::Core {

/// Sorts so that equal elements keep their order. This standard library's `std::stable_sort` draws on a deprecated
/// allocation call, so the game sorts stably here: by insertion for the short lists it mostly sorts, which needs no
/// memory, and by merging through one buffer beyond that.
template <std::random_access_iterator Iterator, class Compare = std::ranges::less, class Projection = std::identity>
void StableSort(Iterator first, Iterator last, Compare compare = {}, Projection projection = {})
{
    const auto before = [&](const auto& a, const auto& b) {
        return std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b));
    };
    constexpr std::ptrdiff_t InsertionLimit = 32;
    const std::ptrdiff_t count = last - first;
    if (count <= InsertionLimit) {
        for (Iterator next = first; next != last; ++next)
            std::rotate(std::upper_bound(first, next, *next, before), next, next + 1);
        return;
    }
    using Value = std::iter_value_t<Iterator>;
    std::vector<Value> buffer;
    buffer.reserve(static_cast<std::size_t>(count));
    for (std::ptrdiff_t width = 1; width < count; width *= 2) {
        for (std::ptrdiff_t start = 0; start < count - width; start += 2 * width) {
            const Iterator middle = first + start + width;
            const Iterator end = first + std::min(start + 2 * width, count);
            buffer.clear();
            std::merge(std::make_move_iterator(first + start), std::make_move_iterator(middle),
                       std::make_move_iterator(middle), std::make_move_iterator(end), std::back_inserter(buffer),
                       before);
            std::move(buffer.begin(), buffer.end(), first + start);
        }
    }
}

template <std::ranges::random_access_range Range, class Compare = std::ranges::less, class Projection = std::identity>
void StableSort(Range&& range, Compare compare = {}, Projection projection = {})
{
    StableSort(std::ranges::begin(range), std::ranges::end(range), std::move(compare), std::move(projection));
}

} // namespace Quadrel::Core
