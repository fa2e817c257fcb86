/*
 * Wires both buttons of the linking popup's last section to one and the same listener call, sets
 * the fixed texts once on construction and leaves the address and the reward to Fill.
 */
#include "Core/View/Concrete/Email/LinkingEmailConsentLastEmailView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

namespace {

QString Q(std::string_view text)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The linking popup's address section.

// The last section.

LinkingEmailConsentLastEmailView::LinkingEmailConsentLastEmailView(QQuickItem* item, Platform::Node& node) :
    EmailSectionView(item, node)
{
    const auto back = [this] {
        if (const auto listener = _listener.Lock())
            listener->OnReturnToGamePressed();
    };
    if (const auto button = Section.Button("returnButton", Weak(this, back)))
        button->Item()->setProperty("text", Q(Util::Localized("linking_email_return_to_game")));
    Section.Button("closeButton", Weak(this, back));
    Section.SetText("rewardClaimedText", Util::Localized("linking_email_reward_claimed"));
}

void LinkingEmailConsentLastEmailView::Fill(const std::string& email, std::int64_t chipReward)
{
    Section.SetText("bubbleText", Util::LocalizedFormat("linking_email_consent_last_email_sent_text", email));
    // A reward of 0 is taken as already claimed: 0 shows the marker and hides the chip row, 500
    // does the reverse, so exactly one of the two is on.
    Section.SetVisible("rewardClaimedMarker", chipReward == 0);
    Section.SetVisible("chipRewardRow", chipReward != 0);
    Section.SetText("chipRewardText", RewardText(chipReward));
}

} // namespace Quadrel::Core
