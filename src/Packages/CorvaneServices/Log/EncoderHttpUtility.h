#pragma once

#include "Packages/CorvaneServices/Log/EncoderBase.h"

#include <string>
#include <string_view>

namespace Corvane::Services {

/// Form-URL encoding of the UTF-8 text: letters, digits and "-_.!*()" stay, a space becomes "+", every other byte
/// "%" and two lower-case hexadecimal digits.
class EncoderHttpUtility final : public EncoderBase
{
public:
    std::string Encode(std::string_view text) const override;
};

} // namespace Corvane::Services
