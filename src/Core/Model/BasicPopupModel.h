#pragma once

#include "Core/View/Interface/PopupButtonType.h"
#include "Runtime/Enum.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

enum class PopupType { Default = 0, Vured = 1 };
QUADREL_ENUM(PopupType, Default, Vured)

struct BasicPopupButton
{
    PopupButtonType Type = PopupButtonType::Close;
    std::string ButtonText;
    std::function<void()> ButtonAction;
    /// The popup closes itself after the action.
    bool IsDisposableOnAction = false;
};

/// The content of one generic message popup. Shared between its caller and its controller.
struct BasicPopupModel
{
    /// Already localised by the caller; drawn literally.
    std::string Message;
    std::optional<BasicPopupButton> RightButton;
    std::optional<BasicPopupButton> LeftButton;
    /// Touches pass through the popup to the screen behind it.
    bool CanClickForeground = false;
    /// The background dims the screen behind; otherwise it is fully transparent.
    bool CanShowBackground = false;
    bool IsOnTop = false;
    PopupType Type = PopupType::Default;
    /// A popup with the same non-empty id as one already there is not made again.
    std::string UniqueId;
    /// With a unique id: the popup takes the place of the one already there under that id instead of giving way
    /// to it, for a notice that is repeated and whose latest word is the one that counts.
    bool ReplacesSameId = false;
    bool IsOverlay = false;

    /// Every flag false and the default type until set.
    class Builder
    {
    public:
        Builder& SetMessage(std::string message)
        {
            _model->Message = std::move(message);
            return *this;
        }
        Builder& SetRightButton(BasicPopupButton button)
        {
            _model->RightButton = std::move(button);
            return *this;
        }
        Builder& SetLeftButton(BasicPopupButton button)
        {
            _model->LeftButton = std::move(button);
            return *this;
        }
        Builder& SetType(PopupType type)
        {
            _model->Type = type;
            return *this;
        }
        Builder& WithOnTop()
        {
            _model->IsOnTop = true;
            return *this;
        }
        Builder& WithOnOverlay()
        {
            _model->IsOverlay = true;
            return *this;
        }
        Builder& WithForegroundClick()
        {
            _model->CanClickForeground = true;
            return *this;
        }
        Builder& WithBackground()
        {
            _model->CanShowBackground = true;
            return *this;
        }
        Builder& WithUniqueId(std::string uniqueId)
        {
            _model->UniqueId = std::move(uniqueId);
            return *this;
        }
        /// Once shown, the popup closes the one of the same unique id that was there before it.
        Builder& ReplacingSameId(std::string uniqueId)
        {
            _model->UniqueId = std::move(uniqueId);
            _model->ReplacesSameId = true;
            return *this;
        }
        /// The same model on every call; later builder calls still change it.
        std::shared_ptr<BasicPopupModel> Build() const { return _model; }

    private:
        std::shared_ptr<BasicPopupModel> _model = std::make_shared<BasicPopupModel>();
    };
};

} // namespace Quadrel::Core
