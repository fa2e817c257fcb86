#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Runtime/IDisposable.h"

#include <memory>
#include <string>

namespace Corvane::Payments::IAP {

struct StoredText
{
    std::string Text;
    const std::string& ToString() const { return Text; }
};

using LoadStringResult = Core::Result<StoredText, Core::ErrorCode>;

/// A store of named texts, on which the records of purchases in flight and the risk-screen cache live.
class IOServiceBase : public IDisposable
{
public:
    void Dispose() override {}

    /// False for an empty id or text and for any failure.
    virtual bool SaveString(const std::string& id, const std::string& text, const std::string& extension) = 0;
    virtual bool Exists(const std::string& id, const std::string& extension) = 0;
    virtual void Delete(const std::string& id, const std::string& extension) = 0;
    /// An empty text counts as a failure.
    virtual LoadStringResult LoadString(const std::string& id, const std::string& extension) = 0;
    virtual std::string GenerateStorageId(const std::string& id, const std::string& extension) const = 0;
};

} // namespace Corvane::Payments::IAP
