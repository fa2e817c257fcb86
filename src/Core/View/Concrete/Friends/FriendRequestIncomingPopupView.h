#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/Pictures/RowPictures.h"
#include "Core/View/Interface/Friends/IFriendRequestIncomingListener.h"
#include "Core/View/Interface/Friends/IFriendRequestIncomingPopupView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The incoming friend request's looks. Fields of its QML: `messageText`, `nameText`, `chipsText`, the face
/// `picture` (with `picture` and `initial`), and the UiButtons `acceptButton` and `closeButton`.
class FriendRequestIncomingPopupView final : public MonoView, public IFriendRequestIncomingPopupView
{
public:
    void FillView(const std::string& userName, std::int64_t chip, const std::string& url) override;
    void SetListener(Handle<IFriendRequestIncomingListener> listener) override { _listener = std::move(listener); }

    void PressAccept() { Answer(true); }
    void PressClose() { Answer(false); }
    std::string Message() const;
    std::string Chips() const;

protected:
    void Awake() override;

private:
    void Answer(bool accepted);

    Handle<IFriendRequestIncomingListener> _listener;
    RowPictures _picture{[this](int, const QString& source) {
        if (QQuickItem* face = OptionalField("picture"))
            face->setProperty("picture", source);
    }};
};

} // namespace Quadrel::Core
