#pragma once

#include "Core/Remote/Game/IResponseCommand.h"
#include "Runtime/Object.h"

#include <memory>
#include <string_view>

namespace Quadrel::Core {

class IResponseFactory : public virtual Object
{
public:
    /// The handler of the text's message id, when this factory has one.
    virtual bool TryGenerateResponseCommand(std::string_view text, int& id,
                                            std::shared_ptr<IResponseCommand>& handler) = 0;
};

} // namespace Quadrel::Core
