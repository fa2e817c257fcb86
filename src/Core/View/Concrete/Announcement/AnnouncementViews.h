/*
 * Declares a common base for gift popups and two final popups built on it. The base handles the
 * labels and the button and leaves `OnClaim` open; each popup fills the texts through its own
 * interface and passes the claim to the listener it was given.
 */
#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Announcement/IRepublicDayAnnouncementListener.h"
#include "Core/View/Interface/Announcement/IRepublicDayAnnouncementPopup.h"
#include "Core/View/Interface/Announcement/IWelcomeToNovumListener.h"
#include "Core/View/Interface/Announcement/IWelcomeToNovumView.h"

#include <QPointer>

namespace Quadrel::Engine {
// A forward declaration is enough, as the class is only held by pointer here.
class UiButton;
}

namespace Quadrel::Core {

/// The looks of a gift announcement. Fields of its QML: `contentParent`, `titleText`, `messageText`, `amountText`
/// and the UiButton `claimButton`. The server's greeting is drawn as plain text.
class GiftAnnouncementView : public AnimatedPopupMonoView
{
public:
    std::string Title() const;
    std::string Message() const;
    std::string Amount() const;
    std::string ClaimText() const;
    void PressClaim();

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;
    void SetTexts(const std::string& title, const std::string& message, const std::string& amount);
    void SetClaimText(const std::string& text);
    // Reached by a click and by `PressClaim`; the subclass decides who hears of it.
    virtual void OnClaim() = 0;

private:
    // Null until `Awake` attaches the button.
    Engine::UiButton* _claim = nullptr;
};

class WelcomeToNovumView final : public GiftAnnouncementView, public IWelcomeToNovumView
{
public:
    void SetListener(Handle<IWelcomeToNovumListener> listener) override { _listener = std::move(listener); }
    void Fill(const std::string& message, std::int64_t amount) override;

protected:
    void OnClaim() override;

private:
    // Locked anew at each claim, so the popup can be shown and pressed without a listener.
    Handle<IWelcomeToNovumListener> _listener;
};

class RepublicDayAnnouncementPopup final : public GiftAnnouncementView, public IRepublicDayAnnouncementPopup
{
public:
    void SetListener(Handle<IRepublicDayAnnouncementListener> listener) override { _listener = std::move(listener); }
    void SetAmount(std::int64_t amount) override;

protected:
    void OnClaim() override;

private:
    Handle<IRepublicDayAnnouncementListener> _listener;
};

} // namespace Quadrel::Core
