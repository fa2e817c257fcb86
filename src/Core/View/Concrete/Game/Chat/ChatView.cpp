/*
 * Drives the QML chat panel: the controls wired in Awake lead to the Press and Select methods, and
 * the listener's messages and spectators are copied into QML list models. SetActive(true)
 * refreshes labels and lists before Animate slides the panel in; SetActive(false) and Hide drop a
 * waiting line and slide it out. Messages are held twice, in the QML model for drawing and in
 * _lines for reports, and the two must match row for row. What shows depends on _chatTabSelected
 * and _phrasesShown, so tab changes set their flag before refreshing. Sends all pass through Send
 * and its throttle.
 */
#include "Core/View/Concrete/Game/Chat/ChatView.h"

#include "Core/Utils/PlayerColor.h"
#include "Core/Utils/PlayerColorUtils.h"
#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Screens/ScreenHandler.h"
#include "Engine/Text/SignalRelay.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/DateTime.h"
#include "Runtime/Handle.h"

#include <QQuickItem>
#include <QVariantMap>

namespace Quadrel::Core {

namespace {

/// How far past the screen's edge the field goes on the spectators tab: clear of it with the buttons' shadows, and
/// not one scaled pixel left at the window's edge.
constexpr double OutClearance = 12;

// The length is passed along because a string_view need not end in a null character.
QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// Only addresses on the web are fetched; anything else keeps the initial.
QString PictureUrl(const std::optional<std::string>& url)
{
    if (!url || !(url->starts_with("https://") || url->starts_with("http://")))
        return {};
    return Q(*url);
}

// The first letter in upper case after leading blanks are dropped, so "  anna" gives "A"; a blank
// name gives an empty string.
QString Initial(const std::string& name)
{
    const QString text = Q(name).trimmed();
    return text.isEmpty() ? QString() : text.left(1).toUpper();
}

} // namespace

void ChatView::Awake()
{
    BaseView::Awake();
    _panel = &Field("panel");
    // The panel takes the presses between its controls, so that none reaches the table under it; made before the
    // controls' own, it lies behind them.
    Platform::AddTouchTarget(GetNode(), Field("chatArea"));
    _input = &Field("inputField");
    // The field's presses go to Qt, which places the caret and gives it the keys; Enter there sends as the tick does.
    if (auto* field = Platform::AddTouchTarget(GetNode(), *_input).Get<Platform::ItemTouchArea>())
        field->PassPointerToQt = true;
    Engine::SignalRelay::Connect(*_input, SIGNAL(accepted()), Weak(this, [this] { PressSend(); }));
    Engine::SignalRelay::Connect(*_input, SIGNAL(textChanged()), Weak(this, [this] { OnInputChanged(); }));
    // The lines and the spectators scroll under the finger.
    for (const char* list : {"messageList", "spectatorList"})
        Platform::AddTouchTarget(GetNode(), Field(list)).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
    // Read once, here; RestX later subtracts this width to find the panel's left edge, so a panel
    // resized afterwards would come to rest in the wrong place.
    _width = _panel->width();
    _panel->setVisible(false);
    Engine::ScreenHandler& screen = Engine::ScreenHandler::Instance();
    screen.RegisterForResolution(*this);
    screen.RegisterForSafeArea(*this);
    _panel->setX(OutX());
    const auto attach = [this](const char* field, std::function<void()> press) {
        auto& button = Engine::UiButton::Attach(GetNode(), Field(field));
        button.AddOnClickListener(Weak(this, std::move(press)));
        return &button;
    };
    attach("sendButton", [this] { PressSend(); });
    attach("phraseToggle", [this] { PressPhraseToggle(); });
    attach("closeButton", [this] {
        if (const auto listener = _listener.Lock())
            listener->OnCloseButtonPressed();
    });
    _chatTab = attach("chatTab", [this] { SelectChatTab(); });
    _spectatorsTab = attach("spectatorsTab", [this] { SelectSpectatorsTab(); });
    for (int i = 0; i < PhraseCount; ++i)
        _phrases[i] = attach(("phrase" + std::to_string(i)).c_str(), [this, i] { PressPhrase(i); });
    // The QML side stores the pressed row in reportedRow before it raises the signal, since the
    // signal itself brings no row to this handler.
    if (QQuickItem* root = Root())
        Engine::SignalRelay::Connect(*root, SIGNAL(reportPressed()), Weak(this, [this] {
            if (QQuickItem* pressed = Root())
                PressReport(pressed->property("reportedRow").toInt());
        }));
    Relabel();
    PaintTabs();
}

void ChatView::PressReport(int row)
{
    if (row < 0 || row >= static_cast<int>(_lines.size()))
        return;
    // A copy, not a reference: the listener is called with it and may cause a reload, which clears
    // _lines.
    const ChatMessageModel line = _lines[static_cast<std::size_t>(row)];
    if (line.IsSystemMessage || line.IsMine)
        return;
    if (const auto listener = _clickListener.Lock())
        listener->OnReportButtonClicked(line);
}

void ChatView::Relabel()
{
    // Items count from 0 and text keys from 1: phrase0 shows chat_phrase_1, phrase5 shows
    // chat_phrase_6.
    for (int i = 0; i < PhraseCount; ++i)
        if (const auto phrase = _phrases[i].Lock())
            phrase->Item()->setProperty("text", Q(Util::Localized("chat_phrase_" + std::to_string(i + 1))));
    if (const auto tab = _chatTab.Lock())
        tab->Item()->setProperty("text", Q(Util::Localized("chat_tab_chat")));
    if (const auto tab = _spectatorsTab.Lock())
        tab->Item()->setProperty("text", Q(Util::Localized("chat_tab_spectators")));
    if (QQuickItem* placeholder = OptionalField("inputPlaceholder"))
        Platform::SetPlainText(*placeholder, Util::Localized("chat_input_placeholder"));
    if (QQuickItem* empty = OptionalField("noSpectatorsText"))
        Platform::SetPlainText(*empty, Util::Localized("chat_no_spectators"));
    if (QQuickItem* empty = OptionalField("noMessagesText"))
        Platform::SetPlainText(*empty, Util::Localized("chat_no_messages"));
}

void ChatView::ShowEmptyChat()
{
    if (QQuickItem* empty = OptionalField("noMessagesText"))
        empty->setVisible(_chatTabSelected && !_phrasesShown && MessageCount() == 0);
}

void ChatView::ShowPhrases(bool shown)
{
    // Phrases belong to the chat tab, so on the spectators tab a request to show them leaves both
    // phrases and lines hidden. Callers that change the tab must set _chatTabSelected first.
    _phrasesShown = shown && _chatTabSelected;
    Field("phraseContainer").setVisible(_phrasesShown);
    Field("messageList").setVisible(_chatTabSelected && !_phrasesShown);
    Field("phraseToggle").setProperty("selected", _phrasesShown);
    ShowEmptyChat();
}

void ChatView::OnDestroy()
{
    // Existing is asked instead of Instance, and its result checked, as the handler may be gone by
    // now. When it has already unsubscribed this view, there is nothing left to undo.
    if (!_unsubscribed)
        if (Engine::ScreenHandler* screen = Engine::ScreenHandler::Existing()) {
            screen->UnregisterForResolution(*this);
            screen->UnregisterForSafeArea(*this);
        }
    BaseView::OnDestroy();
}

// Screen pixels divided by the canvas scale: 300 pixels at scale 1.5 are 200 units. A scale that
// isn't positive gives 0 instead of a division by zero.
double ChatView::CanvasWidth(float screenWidth)
{
    const float scale = Platform::Scene::Current().MainCamera().CanvasScale();
    return scale > 0 ? screenWidth / scale : 0;
}

// Canvas x is counted from the safe area's left edge, so that offset is taken off before scaling.
// With a safe area starting at 100 and scale 2, screen x 2300 becomes 1100.
double ChatView::CanvasX(float screenX)
{
    return CanvasWidth(screenX - Platform::Scene::Current().MainCamera().SafeArea().X);
}

double ChatView::RestX() const
{
    if (_safeAreaMaxX > 0)
        return CanvasX(_safeAreaMaxX) - _width;
    // Before the screen handler has spoken: against the canvas's right edge.
    QQuickItem* root = Root();
    return root ? root->width() - _width : 0;
}

double ChatView::OutX() const
{
    // A width of 0 means the screen handler has told none yet; the root item's right edge then
    // stands in.
    if (_screenWidth > 0)
        return CanvasX(_screenWidth);
    QQuickItem* root = Root();
    return root ? root->width() : 0;
}

void ChatView::OnSafeAreaChanged(Platform::Rect safeArea)
{
    _safeAreaMaxX = safeArea.X + safeArea.Width;
    // Computed in both screen callbacks, since either value can change without the other. A screen
    // 2400 wide whose safe area ends at 2300 leaves a strip of 100 pixels.
    _safeAreaEndWidth = _screenWidth - _safeAreaMaxX;
    Animate(_isOn);
    // The input's way out depends on the strip's width, so on the spectators tab its slide is
    // aimed anew.
    if (!_chatTabSelected)
        SelectSpectatorsTab(true);
}

void ChatView::OnScreenResolutionChanged(int width, int /*height*/)
{
    _screenWidth = static_cast<float>(width);
    _safeAreaEndWidth = _screenWidth - _safeAreaMaxX;
    Animate(_isOn);
    if (!_chatTabSelected)
        SelectSpectatorsTab(true);
}

// Null when the root is missing or the property holds no object; callers check before using the
// list.
QObject* ChatView::Model(const char* name) const
{
    QQuickItem* root = Root();
    return root ? root->property(name).value<QObject*>() : nullptr;
}

// The arguments go as QVariant because functions written in QML take their untyped parameters that
// way, and invokeMethod finds a method only when the argument types match.
void ChatView::Append(QObject* list, const QVariantMap& cell) const
{
    if (QQuickItem* root = Root())
        QMetaObject::invokeMethod(root, "appendTo", Q_ARG(QVariant, QVariant::fromValue(list)), Q_ARG(QVariant, cell));
}

void ChatView::Clear(QObject* list) const
{
    if (QQuickItem* root = Root())
        QMetaObject::invokeMethod(root, "clearList", Q_ARG(QVariant, QVariant::fromValue(list)));
}

void ChatView::SetListener(Handle<IChatListener> listener, Handle<IChatReportButtonClickListener> clickListener)
{
    _listener = std::move(listener);
    _clickListener = std::move(clickListener);
}

// Doesn't open the panel: the refresh and the slide in belong to SetActive.
Task<> ChatView::Show()
{
    return BaseView::Show();
}

Task<> ChatView::Hide()
{
    _isOn = false;
    CancelWaiting();
    Animate(false);
    // The task is already complete while the slide still runs, so awaiting it doesn't wait for the
    // panel to be out.
    return Task<>::Completed();
}

void ChatView::SetActive(bool isActive)
{
    _isOn = isActive;
    if (!isActive) {
        CancelWaiting();
        Animate(false);
        return;
    }
    GetNode().SetAsLastSibling();
    Relabel();
    if (_input)
        _input->setProperty("text", QString());
    // Comes before the reloads, so that each opening starts on the lines even if the phrases were
    // showing when the panel closed.
    ShowPhrases(false);
    ReloadMessages();
    ReloadSpectators();
    for (const auto& phrase : _phrases)
        if (const auto button = phrase.Lock())
            button->SetInteractable(true);
    Animate(true);
}

void ChatView::Animate(bool on)
{
    if (!_panel)
        return;
    if (on)
        _panel->setVisible(true);
    // The old slide is stopped first, or two tweens would set the same x. The new one starts where
    // the panel now stands, so closing it halfway in turns it round without a jump.
    if (_slide)
        _slide->Kill();
    const auto from = static_cast<float>(_panel->x());
    const auto to = static_cast<float>(on ? RestX() : OutX());
    _slide = Platform::Tweens::Value(this, from, to, AnimationDuration.TotalSeconds(), [panel = _panel](float x) {
        if (panel)
            panel->setX(std::round(x));
    });
    _slide->SetEase(Platform::Ease::OutQuad);
    if (!on)
        _slide->OnComplete(Weak(this, [this] {
            // The panel may have been switched on again in the meantime, so it is hidden only if
            // it is still meant to be off.
            if (_panel && !_isOn)
                _panel->setVisible(false);
        }));
}

// Runs from the part's current offset to `to`: from 0 to 452, a tween value of 0.5 gives 226. The
// tween keeps the `shift` pointer, not a copy of the text, so the name must outlive it, as a
// string literal does.
void ChatView::SlidePart(QQuickItem* part, const char* shift, Platform::TweenHandle& slide, double to)
{
    if (!part)
        return;
    if (slide)
        slide->Kill();
    const double from = part->property(shift).toDouble();
    QPointer<QQuickItem> item = part;
    slide = Platform::Tweens::Value(this, 0, 1, AnimationDuration.TotalSeconds(), [item, shift, from, to](float t) {
        if (item)
            item->setProperty(shift, std::round(from + (to - from) * t));
    });
    slide->SetEase(Platform::Ease::OutQuad);
}

void ChatView::SetSpectatorSectionActive(bool isActive)
{
    if (const auto tab = _spectatorsTab.Lock())
        tab->SetActive(isActive);
}

void ChatView::OnMessageReceived(const ChatMessageModel& model)
{
    QObject* messages = Model("messageModel");
    if (!messages)
        return;
    // Name, spectator mark and line are separate plain values: whatever a player typed stays text.
    const PlayerColor colour =
        model.IsSystemMessage ? model.Color : PlayerColorUtils::ColorForPosition(model.SenderPosition);
    QVariantMap cell;
    cell["name"] = Q(Util::NameFormat(model.SenderName));
    // A negative position on a line that isn't a system message marks a spectator.
    cell["mark"] = model.SenderPosition < 0 && !model.IsSystemMessage ? Q(Util::Localized("spectator")) : QString();
    cell["line"] = Q(model.Content);
    cell["colour"] = Q(PlayerColorUtils::HexColor(colour));
    cell["system"] = model.IsSystemMessage;
    // The same condition PressReport checks before it passes a report on; change both together.
    cell["report"] = !model.IsSystemMessage && !model.IsMine;
    Append(messages, cell);
    // Follows each append, so that a row in the list is also the index into _lines. When the model
    // is missing, the method has returned before either was touched.
    _lines.push_back(model);
    ShowEmptyChat();
    if (QQuickItem* list = OptionalField("messageList"); list && list->isVisible())
        QMetaObject::invokeMethod(Root(), "scrollMessagesToEnd");
}

int ChatView::MessageCount() const
{
    QObject* messages = Model("messageModel");
    return messages ? messages->property("count").toInt() : 0;
}

void ChatView::ReloadMessages()
{
    QObject* messages = Model("messageModel");
    const auto listener = _listener.Lock();
    if (!messages || !listener)
        return;
    // List and _lines are emptied together and refilled through OnMessageReceived, which keeps
    // their rows equal. Without a listener the old lines stay.
    Clear(messages);
    _lines.clear();
    for (const ChatMessageModel& message : listener->GetMessageList())
        OnMessageReceived(message);
    ShowEmptyChat();
}

void ChatView::OnSpectatorUpdated()
{
    ReloadSpectators();
}

void ChatView::ReloadSpectators()
{
    QObject* spectators = Model("spectatorModel");
    const auto listener = _listener.Lock();
    if (!spectators || !listener)
        return;
    Clear(spectators);
    for (const TablePlayerPtr& spectator : listener->GetSpectators()) {
        if (!spectator)
            continue;
        QVariantMap cell;
        const std::string name = Util::NameFormat(spectator->UserName.value_or(std::string()));
        cell["name"] = Q(name);
        cell["chips"] = Q(Util::ChipFormat(spectator->Chips, false, false));
        cell["level"] = Q(Util::LocalizedFormat("chat_spectator_level", spectator->Level));
        cell["picture"] = PictureUrl(spectator->PpImageUrl);
        cell["initial"] = Initial(name);
        Append(spectators, cell);
    }
    // The list is also reloaded while the chat tab is selected, so the count alone must not bring
    // this label up.
    if (QQuickItem* empty = OptionalField("noSpectatorsText"))
        empty->setVisible(!_chatTabSelected && spectators->property("count").toInt() == 0);
}

// Takes the slot as well as testing it, so call it once per attempt. With the last send in second
// 100 and a gap of 2, second 102 is refused and 103 allowed; a timestamp of 0 means nothing has
// been sent.
bool ChatView::TryConsumeSendSlot()
{
    const std::int64_t now = DateTime::UtcNow().ToUnixSeconds();
    if (_lastMessageSentTimestamp != 0 && now - _lastMessageSentTimestamp <= SecondsBetweenMessages)
        return false;
    _lastMessageSentTimestamp = now;
    return true;
}

void ChatView::SetInput(const std::string& text)
{
    if (_input)
        _input->setProperty("text", Q(text));
}

std::string ChatView::Input() const
{
    return _input ? _input->property("text").toString().toStdString() : std::string();
}

void ChatView::PressSend()
{
    Send(Input(), true);
    ShowPhrases(false);
}

void ChatView::PressPhraseToggle()
{
    ShowPhrases(!_phrasesShown);
}

void ChatView::PressPhrase(int index)
{
    if (index < 0 || index >= PhraseCount)
        return;
    // Sends the text the button shows, so the line is in the language Relabel last used.
    if (const auto phrase = _phrases[index].Lock())
        Send(phrase->Item()->property("text").toString().toStdString(), false);
    ShowPhrases(false);
}

// Both halves matter: the timer is stopped and the line dropped. SendWaiting returns at once when
// there is no line.
void ChatView::CancelWaiting()
{
    if (_waitingSend)
        _waitingSend->Kill();
    _waiting.reset();
}

void ChatView::OnInputChanged()
{
    // The waiting line is the field's: an edit takes it back, and the field's text goes with the next press.
    if (_waiting && _waitingTyped && Input() != *_waiting)
        CancelWaiting();
}

void ChatView::Send(std::string line, bool typed)
{
    // Before the throttle is asked, so the newest press wins even if it must wait in turn.
    CancelWaiting();
    if (!TryConsumeSendSlot()) {
        if (line.empty())
            return;
        // The throttle counts whole seconds: the next send is allowed once the clock reaches the last one's second
        // plus the gap and one.
        _waiting = std::move(line);
        _waitingTyped = typed;
        // For a last send in second 100 this is 103000 ms; at 101400 ms the wait is 1.6 seconds. A
        // moment already past is raised to 0 below.
        const std::int64_t allowedAt = (_lastMessageSentTimestamp + SecondsBetweenMessages + 1) * 1000;
        const auto wait = static_cast<double>(allowedAt - DateTime::UtcNow().ToUnixMilliseconds()) / 1000;
        _waitingSend = Platform::Tweens::DelayedCall(this, std::max(0.0, wait), Weak(this, [this] { SendWaiting(); }));
        return;
    }
    if (!line.empty())
        if (const auto listener = _listener.Lock())
            listener->SendChatMessage(line);
    // Reached only when the slot was granted. A phrase leaves the field alone, so a half-typed
    // line survives it.
    if (typed)
        SetInput({});
}

void ChatView::SendWaiting()
{
    if (!_waiting)
        return;
    // The line is moved out before Send, whose CancelWaiting would drop it. Send asks the throttle
    // again, so a timer that fires slightly early only makes the line wait once more.
    std::string line = std::move(*_waiting);
    _waiting.reset();
    // A typed line still waits only while the field holds it, which is cleared when it goes.
    Send(std::move(line), _waitingTyped);
}

void ChatView::SelectChatTab()
{
    if (_chatTabSelected)
        return;
    // Set before ShowPhrases, which reads it to decide whether the message list may show.
    _chatTabSelected = true;
    SlidePart(&Field("inputArea"), "shift", _inputSlide, 0);
    ShowPhrases(false);
    Field("spectatorList").setVisible(false);
    if (QQuickItem* empty = OptionalField("noSpectatorsText"))
        empty->setVisible(false);
    PaintTabs();
}

void ChatView::SelectSpectatorsTab(bool again)
{
    // Pressing the selected tab does nothing, but a changed screen passes `again` to get through
    // and move the input.
    if (!_chatTabSelected && !again)
        return;
    _chatTabSelected = false;
    // The field with its buttons leaves past the screen's right edge (the panel's right edge plus the strip beyond
    // the safe area), wholly.
    if (_panel) {
        QQuickItem& part = Field("inputArea");
        // Where the layout puts it, without its offset.
        const double home = part.x() - part.property("shift").toDouble();
        // For a panel 400 wide, home at 10 and a strip of 50 units, the offset is 400 - 10 + 50 +
        // 12 = 452. The part then stands at 462 in the panel, 12 past the screen's edge at 450.
        SlidePart(&part, "shift", _inputSlide, _panel->width() - home + CanvasWidth(_safeAreaEndWidth) + OutClearance);
    }
    if (again)
        return;
    ShowPhrases(false);
    Field("spectatorList").setVisible(true);
    if (QQuickItem* empty = OptionalField("noMessagesText"))
        empty->setVisible(false);
    // Comes after the flag has changed, because the reload reads it to decide on the label for an
    // empty list.
    ReloadSpectators();
    PaintTabs();
}

// Both tabs are painted from the one flag, so they can't both look selected.
void ChatView::PaintTabs()
{
    const auto paint = [](const Handle<Engine::UiButton>& tab, bool selected) {
        if (const auto button = tab.Lock())
            button->Item()->setProperty("selected", selected);
    };
    paint(_chatTab, _chatTabSelected);
    paint(_spectatorsTab, !_chatTabSelected);
}

} // namespace Quadrel::Core
