/*
 * Fills the level section once and plays its star, bar and prize animations. Fill either shows the
 * top-level congratulation at once or puts off ShowDefault, which starts the animation and writes
 * the texts. AnimateLevelBar builds up to three separate tween sequences, spaced by the delays of
 * LevelBarTimeline, and keeps their handles in _sequences. Hiding the section, starting a new
 * animation or destroying the view ends them through StopAnimation.
 */
#include "Core/View/Concrete/Profile/LevelProfileSectionView.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Profile/LevelBarTimeline.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Text/SignalRelay.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"

#include <QPointer>

#include <algorithm>
#include <functional>

namespace Quadrel::Core {

LevelProfileSectionView::LevelProfileSectionView(QQuickItem* item, const Runtime::Object& owner) :
    _item(item), _owner(owner)
{}

LevelProfileSectionView::~LevelProfileSectionView()
{
    StopAnimation();
}

void LevelProfileSectionView::SetSectionActive(bool active)
{
    _item.SetActive(active);
    if (!active)
        StopAnimation();
}

void LevelProfileSectionView::SetVip(const ProfileVipGrade& grade)
{
    _item.SetText("gradeText", Util::LocalizedFormat("vip_friends_invite_grade_x", grade.Grade, grade.GradeName));
    _item.SetText("percentageText", Util::Percent(grade.LevelBonusGiftPercentage, true));
}

void LevelProfileSectionView::Fill(const UserProfile& profile)
{
    // The exchange sets the flag on the first call, so later calls return here. This also keeps
    // the relative move of the star below from being applied twice.
    if (std::exchange(_isSetBefore, true) || !profile.ExperienceInfo)
        return;
    const UserProfile::Experience& experience = *profile.ExperienceInfo;
    if (experience.RequiredExp == -1) {
        // The top level: a congratulation in place of the bar.
        _item.SetText("starLevelValueText", std::to_string(experience.Level));
        _item.SetText("bodyText", Util::Localized("profile_level_section_max_level_body"));
        if (QQuickItem* star = _item.Part("starLevelRect")) {
            star->setY(star->y() + 35);
            star->setScale(1.2);
        }
        for (const char* hidden : {"chipPrize", "footerParent"})
            if (QQuickItem* part = _item.Part(hidden))
                part->setVisible(false);
        if (QQuickItem* congratulations = _item.Part("congratulationsText")) {
            Platform::SetPlainText(*congratulations, Util::Localized("profile_level_section_congratulations"));
            congratulations->setVisible(true);
        }
        return;
    }
    // The bar's width is known once the frame's layout is done.
    Platform::Tweens::DelayedCall(&_owner, 0, [this, profile] { ShowDefault(profile); });
}

// Runs from the delayed call in Fill on a captured copy of the profile, so the caller's object may
// be gone by then. Fill has already checked that ExperienceInfo is present.
void LevelProfileSectionView::ShowDefault(const UserProfile& profile)
{
    const UserProfile::Experience& experience = *profile.ExperienceInfo;
    AnimateLevelBar(static_cast<float>(experience.Percentage) / 100.0F);
    _item.SetText("starLevelValueText", std::to_string(experience.Level));
    _item.SetText("currentLevelValueText", std::to_string(experience.Level));
    _item.SetText("nextLevelValueText", std::to_string(experience.Level + 1));
    _item.SetText("chipPrizeCaptionText", Util::Localized("profile_level_section_next_prize"));
    _item.SetText("chipPrizeValueText", Util::ChipFormat(experience.ChipPrize));
    // The body names the experience still missing: 1000 required and 400 gained give 600.
    _item.SetText("bodyText",
                  Util::LocalizedFormat("profile_level_section_body",
                                        Util::ChipFormat(experience.RequiredExp - experience.CurrentExp, false, true)));
    _item.SetText("experienceValueText", Util::LocalizedFormat("profile_level_section_experience_point_text",
                                                               Util::ChipFormat(experience.CurrentExp, false, true)));
}

void LevelProfileSectionView::AnimateLevelBar(float progress)
{
    // Old sequences write the same scales and properties, so they are finished before new ones are
    // made.
    StopAnimation();
    QQuickItem* section = _item.Item();
    if (!section)
        return;
    const LevelBarTimeline timeline = LevelBarTimeline::For(progress);
    // Each setter holds a QPointer, which turns null when its item is destroyed, so a tween that
    // outlives the item does nothing.
    const auto scaleOf = [&](const char* field) {
        return [part = QPointer<QQuickItem>(_item.Part(field))](float value) {
            if (part)
                part->setScale(value);
        };
    };
    const auto property = [section = QPointer<QQuickItem>(section)](const char* name) {
        return [section, name](float value) {
            if (section)
                section->setProperty(name, value);
        };
    };
    const auto value = [this](float from, float to, double duration, std::function<void(float)> set,
                              Platform::Ease ease) {
        auto tween = Platform::Tweens::Value(&_owner, from, to, duration, std::move(set));
        tween->SetEase(ease);
        return tween;
    };
    // The eases stand for a quick swell (out) and a quick return (in).
    using Platform::Ease;
    if (timeline.PlaysStart) {
        auto first = Platform::Tweens::NewSequence(&_owner);
        // The star grows from 1 to 2 and settles at 1.2, then the bar fills from 0 to progress, so
        // filling starts after 0.3 seconds.
        first->Append(*value(1, 2, 0.15, scaleOf("starStart"), Ease::InQuad))
            .Append(*value(2, 1.2F, 0.15, scaleOf("starStart"), Ease::OutQuad))
            .Append(*value(0, progress, timeline.FillDuration.TotalSeconds(), property("fill"), Ease::OutQuad));
        _sequences.push_back(first);
    }
    // At progress 0.6 the fill lasts 0.4 seconds, so this star waits 0.6 and the big star below
    // waits 0.9.
    if (timeline.PlaysEnd) {
        auto second = Platform::Tweens::NewSequence(&_owner);
        second->AppendInterval(timeline.EndStarDelay.TotalSeconds())
            .Append(*value(1, 2, 0.15, scaleOf("starEnd"), Ease::InQuad))
            .Append(*value(2, 1.2F, 0.15, scaleOf("starEnd"), Ease::OutQuad));
        _sequences.push_back(second);
    }
    auto third = Platform::Tweens::NewSequence(&_owner);
    const auto rotationOf = [part = QPointer<QQuickItem>(_item.Part("levelBigStarInner"))](float degrees) {
        if (part)
            part->setRotation(degrees);
    };
    const auto lightRotation = [part = QPointer<QQuickItem>(_item.Part("nextLevelBigPrizeLight"))](float degrees) {
        if (part)
            part->setRotation(degrees);
    };
    // The steps before the light add up to 1.4 seconds after the delay. The light then makes one
    // slow turn of 5 seconds, so this sequence goes on long after the prize has settled.
    third->AppendInterval(timeline.BigStarDelay.TotalSeconds())
        .Append(*value(0.45F, 0.65F, 0.25, scaleOf("levelBigStarInner"), Ease::OutQuad))
        .Append(*value(0, -360, 0.25, rotationOf, Ease::InOutCubic))
        .Append(*value(0.65F, 0.45F, 0.25, scaleOf("levelBigStarInner"), Ease::InQuad))
        .Append(*value(0, 1, 0.2, property("prizeOpacity"), Ease::OutQuad))
        .Append(*value(1, 1.15F, 0.15, scaleOf("nextLevelBigPrize"), Ease::OutQuad))
        .Append(*value(1.15F, 0.9F, 0.15, scaleOf("nextLevelBigPrize"), Ease::InQuad))
        .Append(*value(0.9F, 1, 0.15, scaleOf("nextLevelBigPrize"), Ease::OutQuad))
        .Append(*value(0, -360, 5, lightRotation, Ease::Linear));
    _sequences.push_back(third);
}

bool LevelProfileSectionView::IsAnimating() const
{
    // Finished sequences stay in the list until the next StopAnimation, hence the test of each
    // handle's activity.
    return std::ranges::any_of(_sequences, [](const auto& sequence) { return sequence && sequence->IsActive(); });
}

// The list is emptied before any sequence completes, so code that runs during Complete finds
// nothing left to stop.
void LevelProfileSectionView::StopAnimation()
{
    // A sequence cut short lands at its end.
    for (const auto& sequence : std::exchange(_sequences, {}))
        if (sequence && sequence->IsActive())
            sequence->Complete();
}

} // namespace Quadrel::Core
