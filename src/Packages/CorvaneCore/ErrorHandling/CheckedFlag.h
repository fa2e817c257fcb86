#pragma once

#include <atomic>

namespace Corvane::Core {

/// Whether anybody has looked at the outcome of a result. Copies take the flag with them.
class CheckedFlag
{
public:
    CheckedFlag() = default;
    CheckedFlag(const CheckedFlag& other) : _value(other.Get()) {}
    CheckedFlag& operator=(const CheckedFlag& other)
    {
        Set(other.Get());
        return *this;
    }

    bool Get() const { return _value.load(std::memory_order_relaxed); }
    void Set(bool value) const { _value.store(value, std::memory_order_relaxed); }

private:
    mutable std::atomic<bool> _value = false;
};

} // namespace Corvane::Core
