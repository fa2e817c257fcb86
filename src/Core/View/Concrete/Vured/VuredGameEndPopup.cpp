/*
 * Shows the result of a Vured hand and counts the multiplier up with stars that fly from the
 * hand's Vured tiles to the digits. Show starts the opening and keeps its task; Initialize fills
 * the rows and has SendStars run when that task ends, or at once if there was no Show. Each star
 * passes through PlayStar and OnStarLanded, and whichever comes last, the end of the sequence or
 * the last landing, puts the final total on the digits.
 */
#include "Core/View/Concrete/Vured/VuredGameEndPopup.h"

#include "Core/Controller/Concrete/Vured/IVuredAnimationManager.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Animations/GameProfileGainLoseAnimation.h"
#include "Core/View/Concrete/Game/TileView.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Images/RemoteUiImage.h"
#include "Engine/Screens/ScreenHandler.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Handle.h"

#include <cctype>

namespace Quadrel::Core {

namespace {

// A null item, a missing property and a property that holds no item all give null, which lets the
// two setters below skip fields a row does not have.
QQuickItem* ChildOf(QQuickItem* item, const char* field)
{
    return item ? qvariant_cast<QQuickItem*>(item->property(field)) : nullptr;
}

void SetChildText(QQuickItem* item, const char* field, const std::string& text)
{
    if (QQuickItem* child = ChildOf(item, field))
        Platform::SetPlainText(*child, text);
}

void SetChildVisible(QQuickItem* item, const char* field, bool visible)
{
    if (QQuickItem* child = ChildOf(item, field))
        child->setVisible(visible);
}

/// The first letter or digit of a name, as whole UTF-8 bytes; "?" when it has none.
std::string Initial(const std::string& name)
{
    for (std::size_t at = 0; at < name.size(); ++at) {
        const auto lead = static_cast<unsigned char>(name[at]);
        if (lead < 0x80) {
            if (std::isalnum(lead))
                return name.substr(at, 1);
            continue;
        }
        // The lead byte gives the sequence's length; a continuation byte gives 0 and is passed
        // over, as is a sequence cut off by the end of the name. For "_é" the underscore is
        // skipped, 0xC3 gives 2, and both bytes of "é" are returned.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length > 0 && at + length <= name.size())
            return name.substr(at, length);
    }
    return "?";
}

} // namespace

// The end popup

void VuredGameEndPopup::Awake()
{
    AnimatedPopupMonoView::Awake();
    _digits = VuredMultiplierDigits(Field("multiplierAnimation"));
    for (int index = 0; index < Rows; ++index) {
        QQuickItem& row = Field(("row" + std::to_string(index)).c_str());
        if (QQuickItem* picture = ChildOf(&row, "userProfile"))
            _pictures[static_cast<std::size_t>(index)] = &GetNode().Add<Engine::RemoteUiImage>(*picture);
    }
    _newGame = &Engine::UiButton::Attach(GetNode(), Field("newGameButton"));
    _newGame->AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnClickNewGame();
    }));
    _leave = &Engine::UiButton::Attach(GetNode(), Field("leaveButton"));
    _leave->AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnClickLeaveTable();
    }));
    _newGame->Item()->setProperty("text", QString::fromStdString(Util::Localized("vured_new_game")));
    _leave->Item()->setProperty("text", QString::fromStdString(Util::Localized("vured_leave")));
    if (QQuickItem* caption = OptionalField("multiplierCaption"))
        Platform::SetPlainText(*caption, Util::Localized("vured_multiplier"));
}

AnimatedPopupData VuredGameEndPopup::GetAnimatedPopupData()
{
    return {.Content = &Field("popup"), .StartDelayTime = 0, .LeftButton = _leave->Item(), .RightButton = {}};
}

// Maps the aspect linearly: in a range of 1.0 to 2.0, an aspect of 1.5 gives 0.5 * 117 - 32 =
// 26.5, and 2.0 gives 85. Nothing is clamped, so an aspect outside the range runs past these ends;
// an empty range gives the lowest offset instead of a division by zero.
double VuredGameEndPopup::BodyOffset(float aspect, float minAspect, float maxAspect)
{
    if (maxAspect <= minAspect)
        return BodyLowestOffset;
    return static_cast<double>((aspect - minAspect) / (maxAspect - minAspect)) * BodyAspectRise + BodyLowestOffset;
}

Task<> VuredGameEndPopup::Show()
{
    // Over the table's chat, info bar and HUD, whichever of them came last.
    GetNode().SetAsLastSibling();
    // Wider screens lift the body further clear of the rack, where the winning hand lies.
    if (const Engine::ScreenHandler* screen = Engine::ScreenHandler::Existing())
        if (QQuickItem* root = Root())
            root->setProperty("bodyY",
                              BodyOffset(screen->CurrentAspectRatio(), screen->MinAspectRatio, screen->MaxAspectRatio));
    _opening = AnimatedPopupMonoView::Show();
    return *_opening;
}

void VuredGameEndPopup::Initialize(const std::vector<TileViewHandle>& tiles, const TileViewHandle& lastThrownTile,
                                   const std::vector<VuredGameEndRow>& rows, int tableMultiplier,
                                   Handle<IVuredAnimationManager> animationManager, bool isDraw, int totalMultiplier)
{
    UpdatePlayers(rows, isDraw);
    _digits.Show(tableMultiplier, false);
    if (const auto stars = std::move(_multiplierSequenceTween))
        stars->Kill();
    // A send still waiting for the opening holds the old number and drops out when it compares the
    // two.
    ++_round;
    _animationManager = std::move(animationManager);
    _totalMultiplier = totalMultiplier;
    _starsInFlight = 0;
    _starsSent = false;
    // A draw counts no tiles, so the digits stay at the table's multiplier.
    if (isDraw)
        return;
    std::vector<std::pair<TileViewHandle, bool>> stars;
    const auto add = [&](const TileViewHandle& handle, bool isJoker) {
        if (const auto view = handle.Lock(); view && view->IsVuredTile())
            stars.emplace_back(handle, isJoker);
    };
    for (const TileViewHandle& tile : tiles)
        add(tile, false);
    // The last thrown tile goes to the end of the queue and is the only one that can carry the
    // joker flag.
    if (const auto last = lastThrownTile.Lock())
        add(lastThrownTile, last->GetTile()->IsJoker());
    if (stars.empty()) {
        // Nothing to count up: the server's count stands at once.
        _digits.Show(totalMultiplier, false);
        return;
    }
    // The stars aim at the digits where they stand once the popup has opened.
    auto send = Weak(this, [this, round = _round, stars = std::move(stars)] {
        if (round == _round)
            SendStars(stars);
    });
    if (_opening)
        static_cast<void>(_opening->Callback([send](const Task<>&) mutable { send(); }));
    else
        send();
}

// Queues a callback and a pause for each star: three stars set off at 0, 0.2 and 0.4 seconds, and
// the sequence completes at 0.6.
void VuredGameEndPopup::SendStars(const std::vector<std::pair<TileViewHandle, bool>>& stars)
{
    _multiplierSequenceTween = Platform::Tweens::NewSequence(this);
    for (const auto& [tile, isJoker] : stars) {
        _multiplierSequenceTween->AppendCallback(
            Weak(this, [this, tile, isJoker = isJoker] { PlayStar(tile, isJoker); }));
        _multiplierSequenceTween->AppendInterval(StarPause.TotalSeconds());
    }
    _multiplierSequenceTween->OnComplete(Weak(this, [this] {
        _starsSent = true;
        // With stars still in the air the total waits for OnStarLanded. With none, perhaps because
        // no star could be sent at all, no landing will follow to show it.
        if (_starsInFlight == 0)
            _digits.Show(_totalMultiplier, false);
    }));
}

void VuredGameEndPopup::PlayStar(const TileViewHandle& tileView, bool isJoker)
{
    const auto view = tileView.Lock();
    const auto animations = _animationManager.Lock();
    if (!view || !view->GetTile() || !animations)
        return;
    const std::optional<int> multiplier = animations->SpendTile(view->GetTile()->Id(), isJoker);
    if (!multiplier)
        return;
    // Without a place to aim at, the count steps on at once and no star is counted as in flight.
    const std::optional<Platform::Vector3> target = MultiplierWorldPosition();
    if (!target) {
        SetMultiplier(*multiplier, true);
        return;
    }
    // Counted before the flight starts, so that a landing reported at once could not take the
    // number below zero.
    ++_starsInFlight;
    view->TriggerVuredAnimation(*target, Weak(this, [this, value = *multiplier] { OnStarLanded(value); }));
}

// The value was fixed when the star set off. Both tests for the last star are needed: flights
// shorter than StarPause bring the number in flight to zero between two stars, while the sequence
// still has some to send.
void VuredGameEndPopup::OnStarLanded(int multiplier)
{
    --_starsInFlight;
    // The last star brings the server's count, which the client's own count may fall short of.
    const bool last = _starsSent && _starsInFlight == 0;
    _digits.Show(last ? _totalMultiplier : multiplier, true);
}

std::optional<Platform::Vector3> VuredGameEndPopup::MultiplierWorldPosition() const
{
    return StarTargetUnder(Root() ? &Field("firstMultiplierText") : nullptr);
}

// The first row is taken as the winner's, so callers must put it first. Two rows fill `row0` and
// `row1` and hide the other two; rows past the fourth are ignored.
void VuredGameEndPopup::UpdatePlayers(const std::vector<VuredGameEndRow>& rows, bool isDraw)
{
    for (int index = 0; index < Rows; ++index) {
        const auto at = static_cast<std::size_t>(index);
        ShowRow(index, at < rows.size() ? &rows[at] : nullptr, index == 0, isDraw);
    }
}

void VuredGameEndPopup::ShowRow(int index, const VuredGameEndRow* row, bool isWinner, bool isDraw)
{
    QQuickItem& item = Field(("row" + std::to_string(index)).c_str());
    item.setVisible(row != nullptr);
    if (!row)
        return;
    // On a draw even the first row loses the winner's marks, and every shown row gets the draw
    // text.
    const bool winner = isWinner && !isDraw;
    SetChildVisible(&item, "winnerBg", winner);
    SetChildVisible(&item, "winnerText", winner);
    SetChildVisible(&item, "crown", winner);
    SetChildVisible(&item, "drawText", isDraw);
    SetChildText(&item, "winnerText", Util::Localized("vured_winner"));
    SetChildText(&item, "drawText", Util::Localized("vured_draw"));
    SetChildText(&item, "username", row->UserName);
    SetChildText(&item, "userChip", row->ChipChange);
    SetChildText(&item, "experienceText", row->Experience);
    SetChildText(&item, "initial", Initial(row->UserName));
    if (Engine::RemoteUiImage* picture = _pictures[static_cast<std::size_t>(index)])
        picture->SetImageUrl(row->PictureUrl.value_or(""));
}

// Asks the digits to animate whatever the flag says; code here that needs a count to stand at once
// calls _digits itself.
void VuredGameEndPopup::SetMultiplier(int multiplier, bool /*triggerAnimation*/)
{
    _digits.Show(multiplier, true);
}

} // namespace Quadrel::Core
