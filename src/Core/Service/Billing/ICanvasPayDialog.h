#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/Object.h"

#include <functional>
#include <optional>
#include <string>

namespace Quadrel::Core {

/// The payment dialog of the social network's web canvas.
class ICanvasPayDialog : public virtual Object
{
public:
    struct Request
    {
        std::string ProductUrl;
        std::string Action = "purchaseitem";
        int Quantity = 1;
        std::string RequestId;
    };

    /// The dialog's answer: its raw text, and its result object when it has one.
    struct Answer
    {
        std::string RawResult;
        std::optional<Corvane::Core::VariantMap> Result;
    };

    virtual bool IsInitialized() const = 0;
    /// Answers once, on the main thread.
    virtual void Pay(Request request, std::function<void(Answer)> onAnswer) = 0;
};

} // namespace Quadrel::Core
