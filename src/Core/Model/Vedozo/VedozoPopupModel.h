#pragma once

#include "Runtime/Exception.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Quadrel::Core {

/// What a content of the race popup offers; its value is also the content's picture.
enum class VedozoPopupType : std::int32_t {
    NotEnoughChip = 0,
    NotEnoughTicket = 1,
    ClaimMiniPrize = 2,
    AddToFinal = 3,
    Insurance = 4,
    Checkpoint = 5,
    CheckpointUpgrade = 6,
    FeelingLucky = 7,
    Retry = 8,
    None = 9,
};

/// A content without its title, description or picture.
using VedozoPopupModelError = Runtime::Exception;
QUADREL_EXCEPTION(MissingFieldException, VedozoPopupModelError);

/// The one or two contents of the race popup: a picture, a description and a button each, and optionally the
/// highlighted big-prize text or a countdown. Only its builder writes it.
class VedozoPopupModel
{
public:
    int FirstContentImage() const { return _firstImage; }
    int SecondContentImage() const { return _secondImage; }
    const std::string& FirstContentDescription() const { return _firstDescription; }
    const std::string& SecondContentDescription() const { return _secondDescription; }
    const std::string& FirstButtonTitle() const { return _firstTitle; }
    /// Empty for a popup of one content.
    const std::string& SecondButtonTitle() const { return _secondTitle; }
    bool IsCloseButtonActive() const { return _closeButton; }
    bool IsBigPrizeTextActiveOnFirst() const { return _bigPrizeOnFirst; }
    bool IsBigPrizeTextActiveOnSecond() const { return _bigPrizeOnSecond; }
    /// Shown only by a popup of one content.
    bool IsRemainingTimeActive() const { return _remainingTimeActive; }
    std::int64_t RemainingTime() const { return _remainingTime; }
    const std::string& BigPrizeText() const { return _bigPrizeText; }
    const std::function<void()>& OnFirstContentClick() const { return _onFirstClick; }
    const std::function<void()>& OnSecondContentClick() const { return _onSecondClick; }
    const std::function<void()>& OnRemainingTimeFinished() const { return _onTimeFinished; }

    /// One content's worth of a popup.
    struct Content
    {
        std::string ButtonTitle;
        std::string Description;
        int ImageId = -1;
        std::function<void()> OnClick;
        std::function<void()> OnRemainingTimeFinished;
        bool IsBigPrizeTextActive = false;
        bool IsRemainingTimeActive = false;
        std::int64_t RemainingTime = 0;
        std::string BigPrizeText;
    };

    /// Checks each content as it is set: a content needs a title, a description and a picture, and `Build` needs a
    /// first content. A failed check throws `MissingFieldException` naming what the model holds.
    class Builder
    {
    public:
        Builder();
        Builder& SetFirstContent(Content content);
        /// The countdown's end action of a second content is not kept: only a popup of one content counts down.
        Builder& SetSecondContent(Content content);
        Builder& SetIsCloseButtonActive(bool isCloseButtonActive);
        std::shared_ptr<VedozoPopupModel> Build() const;

    private:
        void Store(Content content, bool first);

        std::shared_ptr<VedozoPopupModel> _model;
    };

private:
    int _firstImage = -1;
    int _secondImage = -1;
    std::string _firstDescription, _secondDescription, _firstTitle, _secondTitle, _bigPrizeText;
    bool _closeButton = false;
    bool _bigPrizeOnFirst = false;
    bool _bigPrizeOnSecond = false;
    bool _remainingTimeActive = false;
    std::int64_t _remainingTime = 0;
    std::function<void()> _onFirstClick, _onSecondClick, _onTimeFinished;
};

} // namespace Quadrel::Core
