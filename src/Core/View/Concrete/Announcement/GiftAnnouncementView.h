#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Interface/Announcement/IRepublicDayAnnouncementListener.h"
#include "Core/View/Interface/Announcement/IRepublicDayAnnouncementPopup.h"
#include "Core/View/Interface/Announcement/IWelcomeToNovumListener.h"
#include "Core/View/Interface/Announcement/IWelcomeToNovumView.h"

namespace Quadrel::Engine {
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
    virtual void OnClaim() = 0;

private:
    Engine::UiButton* _claim = nullptr;
};

} // namespace Quadrel::Core
