#pragma once

#include "Packages/CorvaneCore/ErrorHandling/ErrorInfo.h"
#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Dravex/DravexTypes.h"
#include "Packages/CorvaneUserAcquisition/UATypes.h"

namespace Corvane::Metrics::UserAcquisition {

/// The remote switch of each attribution partner, or why it could not be read.
class MMPToggleConfigResult : public Core::Result<>
{
public:
    static MMPToggleConfigResult Success(StringMap response);
    static MMPToggleConfigResult Failure(std::string message);

    /// Both partners on: what applies when the experiment cannot be read and nothing is cached.
    static StringMap DefaultResponse();

    /// The switches of a success; empty for a failure.
    const StringMap& Response() const { return _response; }

private:
    explicit MMPToggleConfigResult(Core::ErrorInfoPtr error) : Result<>(std::move(error)) {}
    MMPToggleConfigResult() = default;

    StringMap _response;
};

} // namespace Corvane::Metrics::UserAcquisition
