/*
 * Builds the outcomes of reading the partner switches: a success carries the map and no error, a
 * failure carries an error and leaves the map empty.
 */
#include "Packages/CorvaneUserAcquisition/MMPToggleConfigResult.h"

#include "Packages/CorvaneCore/ErrorHandling/ErrorCode.h"
#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Dravex/DravexTypes.h"
#include "Packages/CorvaneUserAcquisition/UATypes.h"

namespace Corvane::Metrics::UserAcquisition {

MMPToggleConfigResult MMPToggleConfigResult::Success(StringMap response)
{
    MMPToggleConfigResult result;
    result._response = std::move(response);
    return result;
}

MMPToggleConfigResult MMPToggleConfigResult::Failure(std::string message)
{
    // The code is -1 for every failure made here; only the message tells the causes apart.
    return MMPToggleConfigResult(std::make_shared<const Core::ErrorInfo<>>(Core::ErrorCode(-1), std::move(message)));
}

StringMap MMPToggleConfigResult::DefaultResponse()
{
    // The switches are texts, so a reader has to parse "True" rather than expect a boolean.
    return StringMap{{"adjust_enabled", "True"}, {"appsflyer_enabled", "True"}};
}

} // namespace Corvane::Metrics::UserAcquisition
