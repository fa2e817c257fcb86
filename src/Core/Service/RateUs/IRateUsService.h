#pragma once

#include "Runtime/Enum.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

enum class RateUsClickedResult { None = 0, Feedback = 1, Review = 2 };
QUADREL_ENUM(RateUsClickedResult, None, Feedback, Review)

/// When to ask the player for a rating, and what his answer leads to: after three own wins in a row, never again
/// once rated, not for seven days after "later", and at most once per run of the app.
class IRateUsService : public virtual Object
{
public:
    /// A low rating while the server asks for feedback instead: the main screen opens the feedback form.
    virtual Event<>& OnFeedbackRequested() = 0;
    virtual bool IsAvailable() const = 0;
    virtual void OnLaterClicked() = 0;
    virtual void OnRateClicked() = 0;
    virtual RateUsClickedResult GetResult(int starRate) = 0;
    virtual void ShowNativeReviewUi() = 0;
    /// The prompt is on screen: the series starts again and the prompt is done for this run.
    virtual void OnShown() = 0;
};

} // namespace Quadrel::Core
