/*
 * Fills the level-up popup and holds back the collect button until the gain animation has run.
 * ShowLevelUp writes the texts, locks the button and starts a tween that drives the root's `gain`;
 * its completion unlocks the button, and a press then goes to the listener as OnClaim. SetVip
 * fills the grade part separately.
 */
#include "Core/View/Concrete/LevelUp/LevelUpView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"

#include <QQuickItem>

namespace Quadrel::Core {

void LevelUpView::Awake()
{
    AnimatedPopupMonoView::Awake();
    _wrapper = &Field("popupWrapper");
    auto& collect = Engine::UiButton::Attach(GetNode(), Field("collectButton"));
    collect.AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnClaim();
    }));
    collect.Item()->setProperty("text", QString::fromStdString(Util::Localized("levelup_popup_collect")));
    _collect = &collect;
    if (QQuickItem* caption = OptionalField("vipCaption"))
        Platform::SetPlainText(*caption, Util::Localized("levelup_popup_vip_bonus"));
}

// Both items come from Awake; before it has run, the content and the button are null.
AnimatedPopupData LevelUpView::GetAnimatedPopupData()
{
    return {.Content = _wrapper, .StartDelayTime = 0, .RightButton = _collect ? _collect->Item() : nullptr};
}

void LevelUpView::ShowLevelUp(const std::string& userName, std::int32_t prevLevel, std::int32_t level,
                              std::int64_t prize)
{
    Platform::SetPlainText(Field("congratsText"), userName + " " + Util::Localized("chat_congrats"));
    Platform::SetPlainText(Field("levelUpText"), Util::Localized("levelup_popup_levelup_text"));
    Platform::SetPlainText(Field("startLevelText"), std::to_string(prevLevel));
    Platform::SetPlainText(Field("endLevelText"), std::to_string(level));
    Platform::SetPlainText(Field("chipAmountText"), Util::ChipFormat(prize));
    if (_wrapper)
        _wrapper->setVisible(true);
    // Locked before the tween starts, so the prize can't be claimed while the gain still runs.
    if (const auto collect = _collect.Lock())
        collect->SetInteractable(false);
    if (QQuickItem* root = Root())
        root->setProperty("gain", 0.0);
    // A second ShowLevelUp may come while the first gain runs; ending the old tween keeps two of
    // them from writing `gain` at once.
    if (_gain)
        _gain->Kill();
    // Runs from 0 to 1 over the 1.2 seconds of GainAnimation. The root is held by a QPointer, so a
    // step that comes after the item is gone does nothing.
    _gain = Platform::Tweens::Value(this, 0, 1, GainAnimation.TotalSeconds(),
                                    [root = QPointer<QQuickItem>(Root())](float value) {
                                        if (root)
                                            root->setProperty("gain", value);
                                    });
    _gain->OnComplete(Weak(this, [this] { OnGainAnimationFinished(); }));
}

void LevelUpView::OnGainAnimationFinished()
{
    if (const auto collect = _collect.Lock())
        collect->SetInteractable(true);
}

// Asks the tween and not the button's state, so it is also true before ShowLevelUp has started a
// gain.
bool LevelUpView::CanCollect() const
{
    const auto collect = _collect.Lock();
    return collect && !(_gain && _gain->IsActive());
}

// The icon takes the grade's number counted from 0, while the text counts from 1: grade 0 reads as
// 1.
void LevelUpView::SetVip(VipGradeType gradeType, const VipLevel& currentVipLevel)
{
    Field("gradeIcon").setProperty("gradeIndex", static_cast<int>(gradeType));
    Platform::SetPlainText(Field("gradeText"),
                           Util::LocalizedFormat("vip_friends_invite_grade_x", static_cast<int>(gradeType) + 1,
                                                 Util::Localized(VipGradeExtension::GetLocalizationKey(gradeType))));
    Platform::SetPlainText(Field("percentageText"), Util::Percent(currentVipLevel.LevelBonusGiftPercentage));
}

} // namespace Quadrel::Core
