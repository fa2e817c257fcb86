#pragma once

#include "Runtime/DateTime.h"

#include <deque>
#include <mutex>

namespace Corvane::Services::Track {

/// A sliding time window of units with a limit: how many of the units offered now exceed it. Refused units are not
/// recorded, so that what was refused does not prolong the flood. Safe from any thread.
class FloodWindow
{
public:
    /// The excess of `count` new units (0 admits them all). A flood time of 0 or less turns the window off; a
    /// limit below 1 only counts.
    int Check(int count, int max, TimeSpan floodTime);
    int Count() const;

private:
    struct Item
    {
        int Count = 0;
        DateTime Timestamp;
    };

    mutable std::mutex _mutex;
    std::deque<Item> _items;
    int _count = 0;
};

} // namespace Corvane::Services::Track
