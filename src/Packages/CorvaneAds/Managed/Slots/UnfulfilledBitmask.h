#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/Event.h"

#include <concepts>
#include <string>

namespace Corvane::Ads::Managed {

/// The text of '0' and '1' in which position n (from 1) stands for unfulfilled cause n.
class UnfulfilledBitmask
{
public:
    static constexpr int CLIENT_TARGETING_FAILED_C28 = 28;
    static constexpr int PROVIDER_FAILED_C29 = 29;
    static constexpr std::size_t MIN_BIT_MASK_LENGTH = 40;

    UnfulfilledBitmask() : _bits(MIN_BIT_MASK_LENGTH, '0') {}
    /// The server's text, padded with '0' to the least length.
    explicit UnfulfilledBitmask(const std::string& serverBitmask);

    /// Nothing for a position outside the text.
    void AddCauseCode(int code);
    const std::string& GetBitmask() const { return _bits; }

private:
    std::string _bits;
};

} // namespace Corvane::Ads::Managed
