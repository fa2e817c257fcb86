/*
 * Drives the profile's statistics, level, achievement, gift and report sections. Each view wraps
 * its section's root item in a ProfileSectionItem, looks parts up by QML property name and copes
 * with absent parts. Data comes in through setter methods, is kept where a later click needs it,
 * and goes to QML as properties, texts or card lists; clicks come back through button listeners or
 * relayed signals. The gift and report views pass the player's choices on to a listener, if one is
 * still there. The achievement and gift views share the card helpers at the top, while the level
 * view plays tweens.
 */
#include "Core/View/Concrete/Profile/ProfileSectionViews.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Text/SignalRelay.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"

#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Quadrel::Core {

namespace {

QString Q(std::string_view text)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QObject* ModelOf(QQuickItem* item)
{
    // A null item, a missing property and a property of another type all end as null here, which
    // the helpers below treat as having no cards.
    return item ? item->property("cardModel").value<QObject*>() : nullptr;
}

void SetCards(QQuickItem* item, const QVariantList& cards)
{
    if (QObject* model = ModelOf(item))
        QMetaObject::invokeMethod(item, "setCards", Q_ARG(QVariant, QVariant::fromValue(model)),
                                  Q_ARG(QVariant, cards));
}

QVariantMap CardAt(QQuickItem* item, int index)
{
    QObject* model = ModelOf(item);
    if (!model)
        return {};
    QVariant card;
    QMetaObject::invokeMethod(item, "cardAt", Q_RETURN_ARG(QVariant, card), Q_ARG(QVariant, QVariant::fromValue(model)),
                              Q_ARG(QVariant, index));
    return card.toMap();
}

int CardCount(QQuickItem* item)
{
    QObject* model = ModelOf(item);
    return model ? model->property("count").toInt() : 0;
}

} // namespace

QQuickItem* ProfileSectionItem::Part(const char* field) const
{
    // The QML root exposes its parts as properties holding items, so the name must be that of a
    // property, not an object name.
    return _item ? _item->property(field).value<QQuickItem*>() : nullptr;
}

std::string ProfileSectionItem::TextOf(const char* field) const
{
    QQuickItem* part = Part(field);
    return part ? part->property("text").toString().toStdString() : std::string();
}

void ProfileSectionItem::SetText(const char* field, std::string_view text) const
{
    if (QQuickItem* part = Part(field))
        Platform::SetPlainText(*part, text);
}

StatisticProfileSectionView::StatisticProfileSectionView(QQuickItem* item) : _item(item)
{
    if (QQuickItem* section = _item.Item()) {
        section->setProperty("playedCaption", Q(Util::Localized("profile_games_played")));
        section->setProperty("wonCaption", Q(Util::Localized("profile_games_won")));
        section->setProperty("percentCaption", Q(Util::Localized("profile_win_rate")));
    }
}

// Takes a fraction, not a percentage, and puts the sign first: 0.125 becomes 12.5 and gives %12,
// while 0.375 becomes 37.5 and gives %38.
std::string StatisticProfileSectionView::PercentText(float winRatio)
{
    // Rounding to nearest uses the even neighbour for halves.
    return "%" + std::to_string(static_cast<long long>(std::nearbyint(winRatio * 100.0F)));
}

void StatisticProfileSectionView::Fill(std::int64_t playedGameAmount, std::int64_t wonGameAmount, float winRatio)
{
    _item.SetText("playedGamesText", Util::NumberToString(playedGameAmount));
    _item.SetText("gamesWonText", Util::NumberToString(wonGameAmount));
    _item.SetText("winPercentageText", PercentText(winRatio));
}

LevelBarTimeline LevelBarTimeline::For(float progress)
{
    LevelBarTimeline timeline;
    // Up to a progress of 0.8 the lower bound of 0.4 seconds applies; a full bar takes 0.5.
    timeline.FillDuration = TimeSpan::FromSeconds(std::clamp(static_cast<double>(progress) * 0.5, 0.4, 1.0));
    timeline.PlaysStart = progress > 0;
    timeline.PlaysEnd = progress > 0.5F;
    timeline.EndStarDelay = timeline.FillDuration + TimeSpan::FromSeconds(0.2);
    // A nearly empty bar does not hold the big star back: below 0.025 it waits 0.1 seconds, while
    // at 0.025 it waits 0.4 plus 0.5, or 0.9.
    timeline.BigStarDelay =
        progress < 0.025F ? TimeSpan::FromSeconds(0.1) : timeline.FillDuration + TimeSpan::FromSeconds(0.5);
    return timeline;
}

LevelProfileSectionView::LevelProfileSectionView(QQuickItem* item, const Runtime::Object& owner) :
    _item(item), _owner(owner)
{}

LevelProfileSectionView::~LevelProfileSectionView()
{
    // The sequences are tied to the owner and not to the view, so they are ended here with it.
    StopAnimation();
}

void LevelProfileSectionView::SetSectionActive(bool active)
{
    _item.SetActive(active);
    // A hidden section does not go on animating; its stars and bar jump to their end values
    // instead.
    if (!active)
        StopAnimation();
}

void LevelProfileSectionView::SetVip(const ProfileVipGrade& grade)
{
    _item.SetText("gradeText", Util::LocalizedFormat("vip_friends_invite_grade_x", grade.Grade, grade.GradeName));
    _item.SetText("percentageText", "+%" + std::to_string(grade.LevelBonusGiftPercentage));
}

void LevelProfileSectionView::Fill(const UserProfile& profile)
{
    // The flag is set on the first call whatever the profile holds, so the view takes its level
    // data from that call alone.
    if (std::exchange(_isSetBefore, true) || !profile.ExperienceInfo)
        return;
    const UserProfile::Experience& experience = *profile.ExperienceInfo;
    if (experience.RequiredExp == -1) {
        // The top level: a congratulation in place of the bar.
        _item.SetText("starLevelValueText", std::to_string(experience.Level));
        _item.SetText("bodyText", Util::Localized("profile_level_section_max_level_body"));
        if (QQuickItem* star = _item.Part("starLevelRect")) {
            // Moved relative to its present place, so running this twice would shift the star by
            // 70; the once-only flag above prevents that.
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

// Called only from the delayed call, with the profile captured by value; Fill's check for
// ExperienceInfo covers the dereference here.
void LevelProfileSectionView::ShowDefault(const UserProfile& profile)
{
    const UserProfile::Experience& experience = *profile.ExperienceInfo;
    AnimateLevelBar(static_cast<float>(experience.Percentage) / 100.0F);
    _item.SetText("starLevelValueText", std::to_string(experience.Level));
    _item.SetText("currentLevelValueText", std::to_string(experience.Level));
    _item.SetText("nextLevelValueText", std::to_string(experience.Level + 1));
    _item.SetText("chipPrizeValueText", Util::ChipFormat(experience.ChipPrize));
    _item.SetText("bodyText",
                  Util::LocalizedFormat("profile_level_section_body",
                                        Util::ChipFormat(experience.RequiredExp - experience.CurrentExp, false, true)));
    _item.SetText("experienceValueText", Util::LocalizedFormat("profile_level_section_experience_point_text",
                                                               Util::ChipFormat(experience.CurrentExp, false, true)));
}

void LevelProfileSectionView::AnimateLevelBar(float progress)
{
    // Ends earlier sequences first, because two running at once would both write the same scales
    // and fill.
    StopAnimation();
    QQuickItem* section = _item.Item();
    if (!section)
        return;
    const LevelBarTimeline timeline = LevelBarTimeline::For(progress);
    // Looks the part up once, when the tween is built, and keeps it in a QPointer, so an item that
    // is absent or destroyed later makes the step do nothing.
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
        // Three steps in a row: swell for 0.15, settle for 0.15, then fill, which therefore begins
        // 0.3 seconds in.
        first->Append(*value(1, 2, 0.15, scaleOf("starStart"), Ease::InQuad))
            .Append(*value(2, 1.2F, 0.15, scaleOf("starStart"), Ease::OutQuad))
            .Append(*value(0, progress, timeline.FillDuration.TotalSeconds(), property("fill"), Ease::OutQuad));
        _sequences.push_back(first);
    }
    // At 50 percent this star stays still; at 60 percent it begins after 0.4 plus 0.2 seconds.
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
    // After the wait the big star swells, turns once and shrinks back within 0.75 seconds. The
    // prize then fades in and bounces over 0.65 more, ending at scale 1, and the light turns for 5
    // seconds.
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
    return std::ranges::any_of(_sequences, [](const auto& sequence) { return sequence && sequence->IsActive(); });
}

// Swaps the list for an empty one first, so a call made from within Complete has nothing to go
// through again.
void LevelProfileSectionView::StopAnimation()
{
    // A sequence cut short lands at its end.
    for (const auto& sequence : std::exchange(_sequences, {}))
        if (sequence && sequence->IsActive())
            sequence->Complete();
}

AchievementSectionView::AchievementSectionView(QQuickItem* item, Platform::Node& node) : _item(item)
{
    static constexpr std::array<const char*, 3> tabs{"bronzeTab", "silverTab", "goldTab"};
    for (std::size_t index = 0; index < tabs.size(); ++index)
        if (QQuickItem* tab = _item.Part(tabs[index])) {
            // A tab's slot fixes its grade, slot 0 being grade 1; an absent tab leaves its slot
            // null, and the loops over _tabs check for that.
            _tabs[index] = &Engine::UiButton::Attach(node, *tab);
            _tabs[index]->AddOnClickListener([this, grade = static_cast<int>(index) + 1] { OnTabOpened(grade); });
        }
    if (QQuickItem* section = _item.Item())
        section->setProperty("emptyText", Q(Util::Localized("achievement_empty")));
    // Gives the tabs their plain names until counts arrive; it has to follow the loop above, since
    // it writes only to attached tabs.
    SetAchievementCategoryProgress({});
}

void AchievementSectionView::InstantiateCells(std::map<AchievementType, std::vector<AchievementStatus>> rows,
                                              SpriteAtlasPtr atlas)
{
    _rows = std::move(rows);
    _atlas = std::move(atlas);
    // New data goes back to the first grade, whichever was open, and needs the rows and atlas
    // stored already.
    OnTabOpened(1);
}

void AchievementSectionView::SetAchievementCategoryProgress(
    const std::map<AchievementType, std::pair<int, int>>& progress)
{
    static constexpr std::array<std::pair<AchievementType, const char*>, 3> names{
        {{AchievementType::Bronze, "achievement_category_bronz"},
         {AchievementType::Silver, "achievement_category_silver"},
         {AchievementType::Gold, "achievement_category_gold"}}};
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (!_tabs[index])
            continue;
        const auto found = progress.find(names[index].first);
        const std::string label = found == progress.end()
                                      ? Util::Localized(names[index].second)
                                      : Runtime::Format("{0} {1}/{2}", Util::Localized(names[index].second),
                                                        found->second.first, found->second.second);
        _tabs[index]->Item()->setProperty("text", Q(label));
    }
}

void AchievementSectionView::OnTabOpened(int index)
{
    // The throw comes before _openGrade and the tabs change, so a bad grade has no partial effect.
    if (index < 1 || index > 3)
        throw std::out_of_range("No achievement grade " + std::to_string(index));
    _openGrade = index;
    for (std::size_t tab = 0; tab < _tabs.size(); ++tab)
        if (_tabs[tab])
            _tabs[tab]->Item()->setProperty("selected", static_cast<int>(tab) + 1 == index);
    QVariantList cards;
    // A grade with no rows still sends an empty list to SetCards rather than skipping the call.
    if (const auto rows = _rows.find(static_cast<AchievementType>(index)); rows != _rows.end())
        for (const AchievementStatus& row : rows->second) {
            const Achievement& info = row.AchievementInfo;
            const std::optional<Sprite> picture = _atlas ? _atlas->GetSprite(info.ImageName) : std::nullopt;
            QVariantMap card;
            card["title"] = Q(Util::Localized("achievement_" + std::to_string(info.Id) + "_title"));
            card["description"] = Q(Util::Localized("achievement_" + std::to_string(info.Id) + "_description"));
            card["status"] = Q(Runtime::Format("{0}/{1}", row.IsCompleted ? info.Limit : row.UserCount, info.Limit));
            card["reward"] = Q(Util::ChipFormat(row.Reward));
            card["picture"] = picture ? Q(picture->Reference) : QString();
            card["done"] = row.IsCompleted;
            card["started"] = row.IsInprogress;
            cards.push_back(card);
        }
    SetCards(_item.Item(), cards);
}

std::vector<std::string> AchievementSectionView::ShownStatuses() const
{
    std::vector<std::string> statuses;
    for (int index = 0; index < CardCount(_item.Item()); ++index)
        statuses.push_back(CardAt(_item.Item(), index)["status"].toString().toStdString());
    return statuses;
}

GiftSectionView::GiftSectionView(QQuickItem* item, Platform::Node& node) : _item(item)
{
    static constexpr std::array<std::pair<GiftCategory, const char*>, 6> tabs{
        {{GiftCategory::Drink, "drinkTab"},
         {GiftCategory::Food, "foodTab"},
         {GiftCategory::Smoking, "smokingTab"},
         {GiftCategory::Fun, "funTab"},
         {GiftCategory::Flirt, "flirtTab"},
         {GiftCategory::Permanent, "permanentTab"}}};
    for (const auto& [category, field] : tabs)
        if (QQuickItem* tab = _item.Part(field)) {
            auto& button = Engine::UiButton::Attach(node, *tab);
            // The label key ends in the category's numeric value, so renumbering the enum would
            // change the texts shown.
            button.Item()->setProperty(
                "text", Q(Util::Localized("gift_category_" + std::to_string(static_cast<int>(category)))));
            button.AddOnClickListener([this, category] { OnTabOpened(static_cast<int>(category)); });
            _tabs.emplace_back(category, &button);
        }
}

void GiftSectionView::SetSectionActive(bool active)
{
    // Remembered first, because SetActive changes the answer; an already visible section does not
    // notify the listener again.
    const bool wasActive = _item.IsActive();
    _item.SetActive(active);
    if (active && !wasActive)
        if (const auto listener = _listener.Lock())
            listener->OnGiftSectionEnabled();
}

void GiftSectionView::SetData(std::map<GiftCategory, std::vector<GiftPtr>> giftsByCategory, SpriteAtlasPtr atlas,
                              SpriteAtlasPtr themeAtlas, const GiftCardState& state)
{
    _gifts = std::move(giftsByCategory);
    _atlas = std::move(atlas);
    _themeAtlas = std::move(themeAtlas);
    _state = state;
    for (const auto& [category, tab] : _tabs)
        tab->Item()->setVisible(_gifts.contains(category));
    OnTabOpened(static_cast<int>(GiftCategory::Drink));
}

void GiftSectionView::OnTabOpened(int index)
{
    const auto category = static_cast<GiftCategory>(index);
    // An absent or empty category returns before _open and the selected marks change.
    if (const auto found = _gifts.find(category); found == _gifts.end() || found->second.empty())
        return;
    _open = category;
    for (const auto& [kind, tab] : _tabs)
        tab->Item()->setProperty("selected", kind == category);
    Configure();
}

void GiftSectionView::Configure()
{
    QVariantList cards;
    if (_open)
        for (const GiftPtr& gift : _gifts[*_open]) {
            std::optional<Sprite> picture = _atlas ? _atlas->GetSprite(gift->ImageName) : std::nullopt;
            // The theme atlas is a fallback, asked only when the first one is absent or lacks the
            // image.
            if (!picture && _themeAtlas)
                picture = _themeAtlas->GetSprite(gift->ImageName);
            QVariantMap card;
            card["title"] = Q(Util::Localized("gift_item_" + std::to_string(gift->Id) + "_title"));
            card["price"] = Q(Util::ChipFormat(gift->Price));
            card["picture"] = picture ? Q(picture->Reference) : QString();
            card["selectable"] = IsGiftSelectable(*gift, _state);
            cards.push_back(card);
        }
    SetCards(_item.Item(), cards);
}

void GiftSectionView::RefreshAdapters(const GiftCardState& state)
{
    // Kept before the early return, so a later Configure or PressCard uses the new state.
    _state = state;
    QQuickItem* section = _item.Item();
    QObject* model = ModelOf(section);
    if (!_open || !model)
        return;
    const auto& gifts = _gifts[*_open];
    // Cards were made one per gift in this same order, so the index fits both. Only the flag is
    // sent; titles, prices and pictures stay as they are.
    for (std::size_t index = 0; index < gifts.size(); ++index)
        QMetaObject::invokeMethod(section, "setSelectable", Q_ARG(QVariant, QVariant::fromValue(model)),
                                  Q_ARG(QVariant, static_cast<int>(index)),
                                  Q_ARG(QVariant, IsGiftSelectable(*gifts[index], _state)));
}

void GiftSectionView::PressCard(int index)
{
    if (!_open)
        return;
    const auto& gifts = _gifts[*_open];
    // Selectability is judged again here from the current state, so the outcome does not rest on
    // what the card showed.
    if (index < 0 || index >= static_cast<int>(gifts.size()) || !IsGiftSelectable(*gifts[index], _state))
        return;
    if (const auto listener = _listener.Lock())
        listener->OnGiftSelected(gifts[index]->Id);
}

std::vector<bool> GiftSectionView::Selectable() const
{
    std::vector<bool> selectable;
    for (int index = 0; index < CardCount(_item.Item()); ++index)
        selectable.push_back(CardAt(_item.Item(), index)["selectable"].toBool());
    return selectable;
}

ReportProfileSectionView::ReportProfileSectionView(QQuickItem* item, Platform::Node& node) : _item(item)
{
    if (QQuickItem* section = _item.Item()) {
        // The reasons scroll and take taps the way Qt's own items do, and so do the text fields. The send button's
        // target is made after this one, so that it lies above it and takes the presses on the button.
        Platform::AddTouchTarget(node, *section).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
        // The signal has no arguments, so the pressed row is read from the pressedReason property,
        // which must be set before the signal is raised.
        Engine::SignalRelay::Connect(*section, SIGNAL(reasonPressed()), Weak(this, [this] {
            if (QQuickItem* reported = _item.Item())
                PressReason(reported->property("pressedReason").toInt());
        }));
    }
    if (QQuickItem* send = _item.Part("sendButton")) {
        _send = &Engine::UiButton::Attach(node, *send);
        send->setProperty("text", Q(Util::Localized("report_send")));
        _send->AddOnClickListener(Weak(this, [this] { PressSend(); }));
    }
    // Typing re-evaluates the send button; text set from code takes the same route when it changes
    // the field.
    if (QQuickItem* complaint = _item.Part("complaintField"))
        Engine::SignalRelay::Connect(*complaint, SIGNAL(textChanged()), Weak(this, [this] { UpdateSend(); }));
    _item.SetText("titleText", Util::Localized("report_title"));
    _item.SetText("complaintHint", Util::Localized("report_complaint_hint"));
    _item.SetText("emailHint", Util::Localized("login_with_email_hint"));
    _item.SetText("dsaObjects", Util::Localized("report_dsa_note"));
    // Starts the button disabled, as nothing is selected yet; it comes after the button is
    // attached so that the state reaches it.
    UpdateSend();
}

void ReportProfileSectionView::SetSectionActive(bool active)
{
    // Hiding throws the input away, so the form opens blank next time.
    if (!active)
        ClearForm();
    _item.SetActive(active);
}

void ReportProfileSectionView::SetComplaintCategories(const std::vector<std::string>& reasons, bool isDsa,
                                                      const std::string& mail)
{
    // Must come before the new values: selections are indices into the old reasons, and clearing
    // later would wipe the mail filled in below.
    ClearForm();
    _multiSelect = isDsa;
    // The bound PressReason checks against; with 3 reasons it takes 0 to 2.
    _reasonCount = reasons.size();
    QStringList texts;
    for (const std::string& reason : reasons)
        texts.push_back(Q(reason));
    if (QQuickItem* section = _item.Item())
        section->setProperty("reasons", texts);
    if (QQuickItem* notes = _item.Part("dsaObjects"))
        notes->setVisible(isDsa);
    if (!mail.empty())
        if (QQuickItem* email = _item.Part("emailField"))
            email->setProperty("text", Q(mail));
    // The reason rows are stacked by their column only when Qt next polishes the window, which may come after the
    // player's first tap: until then every row lies at the top, and that tap lands on the last one made.
    if (QQuickItem* section = _item.Item())
        Platform::LayOutNow(*section);
}

void ReportProfileSectionView::PressReason(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= _reasonCount)
        return;
    const auto chosen = std::ranges::find(_selected, index);
    // With several allowed, a press toggles and _selected keeps press order: 2, 0, 2 leaves only
    // 0. With one allowed, the press replaces the choice, and pressing the same reason again keeps
    // it.
    if (_multiSelect) {
        if (chosen != _selected.end())
            _selected.erase(chosen);
        else
            _selected.push_back(index);
    } else {
        _selected = {index};
    }
    ShowSelection();
    UpdateSend();
    // Comes after the selection and button are up to date, so a listener that looks at the view
    // sees the new state.
    if (const auto listener = _listener.Lock())
        listener->OnDropdownDismissed();
}

void ReportProfileSectionView::SetComplaint(const std::string& text)
{
    if (QQuickItem* complaint = _item.Part("complaintField"))
        complaint->setProperty("text", Q(text));
}

void ReportProfileSectionView::PressSend()
{
    if (!_sendEnabled)
        return;
    // Copied out before the listener runs, because a listener that hides the section would clear
    // the form.
    const ReportButtonPressedEventArgs args{
        .Indices = _selected, .ComplaintMessage = _item.TextOf("complaintField"), .Mail = _item.TextOf("emailField")};
    // Blocks a second send of the same form; the flag and button stay off until UpdateSend runs
    // again, on a pressed reason, edited text or a cleared form.
    _sendEnabled = false;
    if (_send)
        _send->SetInteractable(false);
    if (const auto listener = _listener.Lock())
        listener->OnReportSendPressed(args);
}

void ReportProfileSectionView::SetEmailAreaVisible(bool visible)
{
    if (QQuickItem* area = _item.Part("emailArea"))
        area->setVisible(visible);
}

bool ReportProfileSectionView::IsEmailAreaVisible() const
{
    QQuickItem* area = _item.Part("emailArea");
    // A visible area inside a hidden section does not count.
    return area && area->property("visible").toBool() && _item.IsActive();
}

void ReportProfileSectionView::ClearForm()
{
    // Emptied first, so an update set off by the text change below already finds no selection.
    _selected.clear();
    ShowSelection();
    SetComplaint("");
    if (QQuickItem* email = _item.Part("emailField"))
        email->setProperty("text", QString());
    SetEmailAreaVisible(false);
    // Needed although clearing the text may update too: a field that was already empty raises no
    // change signal.
    UpdateSend();
}

void ReportProfileSectionView::ShowSelection()
{
    QVariantList chosen;
    for (const std::int32_t index : _selected)
        chosen.push_back(index);
    if (QQuickItem* section = _item.Item())
        section->setProperty("selectedReasons", chosen);
}

void ReportProfileSectionView::UpdateSend()
{
    // Needs at least one reason and some complaint text; the mail is not looked at. The flag is
    // kept apart from the button, so PressSend is guarded even when the QML has no button.
    _sendEnabled = !_selected.empty() && !_item.TextOf("complaintField").empty();
    if (_send)
        _send->SetInteractable(_sendEnabled);
}

} // namespace Quadrel::Core
