#include "Core/Model/Vedozo/VedozoPopupModel.h"

#include "Runtime/Format.h"

namespace Quadrel::Core {

namespace {

bool IsComplete(const VedozoPopupModel::Content& content)
{
    return !content.ButtonTitle.empty() && !content.Description.empty() && content.ImageId != -1;
}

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
    auto& model = *_model;
    if (!IsComplete(content))
        ThrowMissing("First", model._firstTitle, model._firstDescription, model._firstImage);
    model._firstTitle = std::move(content.ButtonTitle);
    model._firstDescription = std::move(content.Description);
    model._firstImage = content.ImageId;
    model._bigPrizeOnFirst = content.IsBigPrizeTextActive;
    model._onFirstClick = std::move(content.OnClick);
    model._onTimeFinished = std::move(content.OnRemainingTimeFinished);
    model._bigPrizeText = std::move(content.BigPrizeText);
    model._remainingTimeActive = content.IsRemainingTimeActive;
    model._remainingTime = content.RemainingTime;
    return *this;
}

VedozoPopupModel::Builder& VedozoPopupModel::Builder::SetSecondContent(Content content)
{
    auto& model = *_model;
    if (!IsComplete(content))
        ThrowMissing("Second", model._secondTitle, model._secondDescription, model._secondImage);
    model._secondTitle = std::move(content.ButtonTitle);
    model._secondDescription = std::move(content.Description);
    model._secondImage = content.ImageId;
    model._bigPrizeOnSecond = content.IsBigPrizeTextActive;
    model._onSecondClick = std::move(content.OnClick);
    model._bigPrizeText = std::move(content.BigPrizeText);
    model._remainingTimeActive = content.IsRemainingTimeActive;
    model._remainingTime = content.RemainingTime;
    return *this;
}

VedozoPopupModel::Builder& VedozoPopupModel::Builder::SetIsCloseButtonActive(bool isCloseButtonActive)
{
    _model->_closeButton = isCloseButtonActive;
    return *this;
}

std::shared_ptr<VedozoPopupModel> VedozoPopupModel::Builder::Build() const
{
    const auto& model = *_model;
    if (model._firstTitle.empty() || model._firstDescription.empty() || model._firstImage == -1)
        ThrowMissing("First", model._firstTitle, model._firstDescription, model._firstImage);
    // Each build hands out its own copy, so a builder used again does not change a popup on screen.
    return std::make_shared<VedozoPopupModel>(model);
}

} // namespace Quadrel::Core
