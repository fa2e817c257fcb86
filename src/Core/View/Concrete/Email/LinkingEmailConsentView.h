/*
 * Keeps the consent choice of the linking popup and hands it to the listener when the player goes
 * back to the game; Fill sets the choice at the start and PressToggle turns it over.
 */
#pragma once

#include "Core/View/Concrete/Email/EmailSectionView.h"
#include "Core/View/Interface/Email/IEmailEnterCodeListener.h"
#include "Core/View/Interface/Email/IEmailEnterCodeView.h"
#include "Core/View/Interface/Email/IEmailSectionView.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentLastEmailStateSectionListener.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentLastEmailView.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentStateSectionListener.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentView.h"
#include "Core/View/Interface/Email/ILinkingEnterEmailStateSectionListener.h"
#include "Core/View/Interface/Email/ILinkingEnterEmailView.h"
#include "Core/View/Interface/Email/ILoginEnterEmailStateSectionListener.h"
#include "Core/View/Interface/Email/ILoginEnterEmailView.h"
#include "Runtime/Handle.h"

#include <QQuickItem>

namespace Platform {
class Node;
}

namespace Quadrel::Core {

/// The linking popup's consent section: the news toggle, the reward and return to the game.
class LinkingEmailConsentView final : public EmailSectionView, public ILinkingEmailConsentView
{
public:
    LinkingEmailConsentView(QQuickItem* item, Platform::Node& node);

    void SetListener(Handle<ILinkingEmailConsentStateSectionListener> listener) override
    {
        _listener = std::move(listener);
    }
    void Fill(bool rewardClaimed, std::int64_t chipReward, bool isTogglePreChecked) override;

    // Does what a press on the toggle item does, since the constructor wires the button to this
    // same method.
    void PressToggle();
    bool IsToggleOn() const { return _toggleOn; }

private:
    // The one place that writes _toggleOn after construction, so the member and the item's checked
    // state stay together.
    void SetToggle(bool on);

    Handle<ILinkingEmailConsentStateSectionListener> _listener;
    // Starts off and stays so until Fill or a press sets it.
    bool _toggleOn = false;
};

} // namespace Quadrel::Core
