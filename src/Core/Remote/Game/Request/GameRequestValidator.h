#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quadrel::Core {

/// The parameter names, in order, that each request id must carry. Ids without an entry carry anything.
class GameRequestValidator
{
public:
    static const std::map<int, std::vector<std::string_view>>& CommandParameterPairs();
    static bool Validate(int command, const std::vector<std::string>& names);
};

} // namespace Quadrel::Core
