/*
 * Meters units against a limit over a trailing span of time: Check drops items that have aged out,
 * admits what fits and returns the rest, while Count reads the running total under the same mutex.
 */
#include "Packages/CorvaneTrack/FloodWindow.h"

#include "Packages/CorvaneCore/Threading/TimeUtil.h"

namespace Corvane::Services::Track {

int FloodWindow::Check(int count, int max, TimeSpan floodTime)
{
    if (floodTime <= TimeSpan::Zero())
        return 0;
    const DateTime now = Core::TimeUtil::CurrentDateTime();
    const std::scoped_lock lock(_mutex);
    if (max < 1) {
        _items.push_back({count, now});
        _count += count;
        return 0;
    }
    // Runs before the limit test so that expired units free their room. The oldest items are at
    // the front because new ones are appended.
    while (!_items.empty() && _items.front().Timestamp < now - floodTime) {
        _count -= _items.front().Count;
        _items.pop_front();
    }
    if (_count + count <= max) {
        _items.push_back({count, now});
        _count += count;
        return 0;
    }
    // With a limit of 10 and 8 units held, 5 more give an excess of 3; the 2 that fit are recorded
    // as one item.
    const int excess = count + _count - max;
    if (_count < max)
        _items.push_back({max - _count, now});
    _count = max;
    return excess;
}

int FloodWindow::Count() const
{
    const std::scoped_lock lock(_mutex);
    return _count;
}

} // namespace Corvane::Services::Track
