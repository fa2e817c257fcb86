/*
 * Gathers failures into one growing text: passing results go straight through, the first failures
 * are appended, and later ones only update a closing count.
 */
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

#include "Packages/CorvaneCore/Preconditions/PreconditionsResult.h"

namespace Corvane::Core {

PreconditionsResult MultiPreconditions::CheckForFailure(PreconditionsResult result)
{
    const auto& message = result.ErrorMessage();
    if (!message)
        return result;
    ++_failCount;
    if (_failCount <= maxNumberMessages) {
        if (_errorMessage)
            *_errorMessage += ";\n";
        else
            _errorMessage = std::make_shared<std::string>();
        // The dots count towards the limit: 8189 characters are kept and 3 added, which makes
        // 8192.
        if (message->size() > maxErrorMessageLength)
            *_errorMessage += message->substr(0, maxErrorMessageLength - 3) + "...";
        else
            *_errorMessage += *message;
        // Marks where the kept messages end, so the overflow branch can cut off its previous note.
        // The 17th failure writes 17 - 16 = 1, the 18th replaces that with 2.
        _errorMessageLength = _errorMessage->size();
    } else {
        // The note on the overflow is rewritten each time, so that it always gives the current count.
        _errorMessage->resize(_errorMessageLength);
        *_errorMessage +=
            "\n" + std::to_string(_failCount - maxNumberMessages) + " additional error messages not included";
    }
    return result;
}

PreconditionsResult MultiPreconditions::AsPreconditionsResult() const
{
    return _failCount == 0 ? PreconditionsResult() : PreconditionsResult(ErrorMessage());
}

} // namespace Corvane::Core
