#pragma once

#include "Core/Remote/Game/Response/IResponse.h"
#include "Runtime/Object.h"

#include <memory>
#include <string_view>

namespace Quadrel::Core {

/// The handler of one message id: reads the text into its reply and applies it.
class IResponseCommand : public virtual Object
{
public:
    /// The reply that was applied, for the listeners of its class; null when the text could not be read and nothing
    /// was applied.
    virtual std::shared_ptr<IResponse> ExecuteCommand(std::string_view text) = 0;
};

} // namespace Quadrel::Core
