/*
 * Runs the consent section of the linking popup, with a toggle whose state is kept here. The
 * choice stays local until the player returns to the game, when its current value goes out with
 * the listener call. Fill sets the starting state of the toggle and the reward, while the other
 * texts are set once in the constructor.
 */
#include "Core/View/Concrete/Email/LinkingEmailConsentView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

#include <QMetaObject>

#include <string>

namespace Quadrel::Core {

namespace {

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The linking popup's address section.

// The consent section.

LinkingEmailConsentView::LinkingEmailConsentView(QQuickItem* item, Platform::Node& node) : EmailSectionView(item, node)
{
    Section.Button("consentToggle", Weak(this, [this] { PressToggle(); }));
    // The handler reads _toggleOn when the button is pressed, not when it is wired, so the
    // listener gets the latest choice.
    if (const auto back = Section.Button("returnButton", Weak(this, [this] {
                                             if (const auto listener = _listener.Lock())
                                                 listener->OnReturnToGamePressed(_toggleOn);
                                         })))
        back->Item()->setProperty("text", Q(Util::Localized("linking_email_return_to_game")));
    if (const auto privacy = Section.Button("privacyLink", Weak(this, [this] {
                                                if (const auto listener = _listener.Lock())
                                                    listener->OnPrivacyPolicyButtonPressed();
                                            })))
        privacy->Item()->setProperty("text", Q(Util::Localized("linking_email_privacy")));
    Section.SetText("titleText", Util::Localized("linking_email_consent_title"));
    Section.SetText("consentText", Util::Localized("linking_email_consent_text"));
    Section.SetText("rewardClaimedText", Util::Localized("linking_email_reward_claimed"));
}

void LinkingEmailConsentView::Fill(bool rewardClaimed, std::int64_t chipReward, bool isTogglePreChecked)
{
    Section.SetText("chipRewardText", RewardText(chipReward));
    // Goes through SetToggle and not PressToggle, so the preset shows without the bounce.
    SetToggle(isTogglePreChecked);
    Section.SetVisible("rewardClaimedMarker", rewardClaimed);
    Section.SetVisible("chipRewardRow", !rewardClaimed);
}

void LinkingEmailConsentView::PressToggle()
{
    // The state changes first, so it holds even when the section has no toggle item to animate.
    SetToggle(!_toggleOn);
    // The press bounce belongs to the looks.
    if (QQuickItem* toggle = Section.Part("consentToggle"))
        QMetaObject::invokeMethod(toggle, "bounce");
}

void LinkingEmailConsentView::SetToggle(bool on)
{
    // The member is what counts and what the listener is told; the item's checked property only
    // mirrors it.
    _toggleOn = on;
    if (QQuickItem* toggle = Section.Part("consentToggle"))
        toggle->setProperty("checked", on);
}

} // namespace Quadrel::Core
