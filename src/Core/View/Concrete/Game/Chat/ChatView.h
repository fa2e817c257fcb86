#pragma once

#include "Core/View/Concrete/BaseView.h"
#include "Core/View/Interface/Chat/IChatListener.h"
#include "Core/View/Interface/Chat/IChatReportButtonClickListener.h"
#include "Core/View/Interface/Chat/IChatView.h"
#include "Engine/Screens/ISafeAreaListener.h"
#include "Engine/Screens/IScreenResolutionListener.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

#include <QPointer>
#include <QVariantMap>

#include <array>
#include <optional>
#include <string>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The table chat's looks. Fields of its QML: `panel` (the sliding part, at rest in the top right corner) and in it
/// `chatArea`, which takes the presses over it, the lists `messageList` and `spectatorList` with the models
/// `messageModel` and `spectatorModel`, `phraseContainer` (the ready-made phrases, in the lines' place while they
/// show), `inputField`, `inputArea`, the buttons `sendButton`, `phraseToggle`, `closeButton`, `chatTab`,
/// `spectatorsTab` and `phrase0` to `phrase5`. Lines and names go into the models as plain values, which the cells
/// draw literally.
///
/// The panel opens on the lines. The phrase button shows the phrases instead and, pressed again, the lines; a send
/// (a phrase, the send button or Enter) and a change of tab show the lines again.
///
/// The panel stops at the right edge of the screen's safe area, and follows it when the screen changes. A send is
/// allowed when the last allowed one was more than `SecondsBetweenMessages` whole seconds ago; a line sent sooner (by
/// the send button, the field's Enter or a phrase) waits and goes as soon as one is allowed, the typed one staying in
/// the field until then. A newer press takes the place of a line that waits; an edit of the field takes a typed line
/// back, and closing the panel any line, which then stays unsent.
class ChatView final : public BaseView,
                       public IChatView,
                       public Engine::ISafeAreaListener,
                       public Engine::IScreenResolutionListener
{
public:
    static constexpr TimeSpan AnimationDuration = TimeSpan::FromSeconds(0.25);
    static constexpr std::int64_t SecondsBetweenMessages = 2;
    static constexpr int PhraseCount = 6;

    void OnMessageReceived(const ChatMessageModel& model) override;
    void OnSpectatorUpdated() override;
    void SetListener(Handle<IChatListener> listener, Handle<IChatReportButtonClickListener> clickListener) override;
    void SetOnSpectatorSelectedAction(std::function<void(std::int64_t)> onSpectatorSelected) override
    {
        _onSpectatorSelected = std::move(onSpectatorSelected);
    }
    void SetActive(bool isActive) override;
    void SetSpectatorSectionActive(bool isActive) override;
    Task<> Show() override;
    /// Slides the panel out; the view stays loaded and drawn until the slide has ended.
    Task<> Hide() override;

    bool IsOn() const { return _isOn; }
    bool IsChatTabSelected() const { return _chatTabSelected; }
    int MessageCount() const;
    /// What the player typed, and the press of the send button (or Enter in the field) or of a phrase.
    void SetInput(const std::string& text);
    std::string Input() const;
    void PressSend();
    void PressPhraseToggle();
    void PressPhrase(int index);
    bool ArePhrasesShown() const { return _phrasesShown; }
    /// The line that waits for the throttle, if any.
    const std::optional<std::string>& WaitingLine() const { return _waiting; }
    void PressSpectatorsTab() { SelectSpectatorsTab(); }
    void PressChatTab() { SelectChatTab(); }
    /// The press of the report button on line `row` of the list, which only another player's line shows.
    void PressReport(int row);

    void OnSafeAreaChanged(Platform::Rect safeArea) override;
    void OnScreenResolutionChanged(int width, int height) override;
    void OnUnsubscribed() override { _unsubscribed = true; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Puts the texts of the current language on the panel's own labels.
    void Relabel();
    /// Says that nobody has written yet, while the chat tab shows no line.
    void ShowEmptyChat();
    bool TryConsumeSendSlot();
    /// Sends `line` now when the throttle allows, else keeps it for the moment it does. `typed`: it is the field's
    /// text, which the field shows until the line goes and is cleared then.
    void Send(std::string line, bool typed);
    void SendWaiting();
    /// The phrases in the lines' place, or the lines; the chat tab's lines only while that tab is selected.
    void ShowPhrases(bool shown);
    void CancelWaiting();
    void OnInputChanged();
    void Animate(bool on);
    void ReloadMessages();
    void ReloadSpectators();
    void SelectChatTab();
    /// `again`: only puts the phrases and the input where the spectators tab has them, for a changed screen.
    void SelectSpectatorsTab(bool again = false);
    void PaintTabs();
    /// Where the panel's left edge stands when it is in, and when it is out, in canvas units.
    double RestX() const;
    double OutX() const;
    /// A screen pixel's x, and a width in screen pixels, on the canvas.
    static double CanvasX(float screenX);
    static double CanvasWidth(float screenWidth);
    /// Slides one of the panel's parts by tweening its offset from where its layout puts it.
    void SlidePart(QQuickItem* part, const char* shift, Platform::TweenHandle& slide, double to);
    QObject* Model(const char* name) const;
    void Append(QObject* list, const QVariantMap& cell) const;
    void Clear(QObject* list) const;

    Handle<IChatListener> _listener;
    Handle<IChatReportButtonClickListener> _clickListener;
    std::function<void(std::int64_t)> _onSpectatorSelected;
    /// The lines in the list, row by row, for the report button of a row.
    std::vector<ChatMessageModel> _lines;
    QPointer<QQuickItem> _panel;
    QPointer<QQuickItem> _input;
    Handle<Engine::UiButton> _chatTab;
    Handle<Engine::UiButton> _spectatorsTab;
    std::array<Handle<Engine::UiButton>, PhraseCount> _phrases;
    Platform::TweenHandle _slide;
    Platform::TweenHandle _inputSlide;
    double _width = 0;
    /// In screen pixels, as the screen handler tells them.
    float _screenWidth = 0;
    float _safeAreaMaxX = 0;
    float _safeAreaEndWidth = 0;
    bool _unsubscribed = false;
    std::int64_t _lastMessageSentTimestamp = 0;
    std::optional<std::string> _waiting;
    bool _waitingTyped = false;
    Platform::TweenHandle _waitingSend;
    bool _isOn = false;
    bool _chatTabSelected = true;
    bool _phrasesShown = false;
};

} // namespace Quadrel::Core
