/*
 * Builds the race popup's model in checked steps. Each setter passes its content to `Store`, which
 * validates it and then moves it into the first or second half of one model held by the builder.
 * `Build` checks that a first content was stored and returns a copy; a second content is optional.
 * Failed checks on either path throw through `ThrowMissing`.
 */
#include "Core/Model/Vedozo/VedozoPopupModel.h"

#include "Runtime/Format.h"

namespace Quadrel::Core {

namespace {

// The picture counts as missing only at -1, because 0 is a valid picture id. A missing click
// action is accepted.
bool IsComplete(const VedozoPopupModel::Content& content)
{
    return !content.ButtonTitle.empty() && !content.Description.empty() && content.ImageId != -1;
}

// `which` is put in front of all three field names, so "First" reports `FirstButtonTitle`,
// `FirstContentDescription` and `FirstContentImage`.
[[noreturn]] void ThrowMissing(std::string_view which, const std::string& title, const std::string& description,
                               int image)
{
    throw MissingFieldException(Runtime::Format(
        "Required fields missing in VedozoPopupModel {0}ButtonTitle:{1}, {0}ContentDescription:{2}, {0}ContentImage:{3}",
        which, title, description, image));
}

} // namespace

VedozoPopupModel::Builder::Builder() : _model(std::make_shared<VedozoPopupModel>()) {}

VedozoPopupModel::Builder& VedozoPopupModel::Builder::SetFirstContent(Content content)
{
    Store(std::move(content), true);
    return *this;
}

VedozoPopupModel::Builder& VedozoPopupModel::Builder::SetSecondContent(Content content)
{
    Store(std::move(content), false);
    return *this;
}

void VedozoPopupModel::Builder::Store(Content content, bool first)
{
    auto& model = *_model;
    std::string& title = first ? model._firstTitle : model._secondTitle;
    std::string& description = first ? model._firstDescription : model._secondDescription;
    int& image = first ? model._firstImage : model._secondImage;
    // Must come before the first write: a rejected content then leaves the model as it was, and
    // the builder can still be used.
    if (!IsComplete(content))
        ThrowMissing(first ? "First" : "Second", title, description, image);
    title = std::move(content.ButtonTitle);
    description = std::move(content.Description);
    image = content.ImageId;
    (first ? model._bigPrizeOnFirst : model._bigPrizeOnSecond) = content.IsBigPrizeTextActive;
    (first ? model._onFirstClick : model._onSecondClick) = std::move(content.OnClick);
    if (first)
        model._onTimeFinished = std::move(content.OnRemainingTimeFinished);
    // These three fields exist once per popup, so whichever content is stored last decides them
    // for both.
    model._bigPrizeText = std::move(content.BigPrizeText);
    model._remainingTimeActive = content.IsRemainingTimeActive;
    model._remainingTime = content.RemainingTime;
}

VedozoPopupModel::Builder& VedozoPopupModel::Builder::SetIsCloseButtonActive(bool isCloseButtonActive)
{
    _model->_closeButton = isCloseButtonActive;
    return *this;
}

std::shared_ptr<VedozoPopupModel> VedozoPopupModel::Builder::Build() const
{
    const auto& model = *_model;
    // Catches a builder on which just the second content, or none, was set; the fields then still
    // hold their empty defaults and -1.
    if (model._firstTitle.empty() || model._firstDescription.empty() || model._firstImage == -1)
        ThrowMissing("First", model._firstTitle, model._firstDescription, model._firstImage);
    // Each build hands out its own copy, so a builder used again does not change a popup on screen.
    return std::make_shared<VedozoPopupModel>(model);
}

} // namespace Quadrel::Core
