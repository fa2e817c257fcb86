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

class IResponseFactory : public virtual Object
{
public:
    /// The handler of the text's message id, when this factory has one.
    virtual bool TryGenerateResponseCommand(std::string_view text, int& id,
                                            std::shared_ptr<IResponseCommand>& handler) = 0;
};

} // namespace Quadrel::Core
