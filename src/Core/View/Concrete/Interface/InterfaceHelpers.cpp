/*
 * Small helpers that views attach to nodes and labels: catching a press, setting a node's sorting,
 * fading a text in and holding several labels at one font size. The fade and the size adjustment
 * run as routines, and a restart stops the one in the kept handle first. The fade overwrites the
 * label's own text and format, so it stores both beforehand and puts them back at its end, on a
 * restart and on destruction. The size group reaches its QML Texts through `Label` objects, which
 * do nothing once their item is gone.
 */
#include "Core/View/Concrete/Interface/InterfaceHelpers.h"

#include "Core/Utils/Interface/CharacterFade.h"

#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

#include <QFont>
#include <QJSValue>

namespace Quadrel::Core {

namespace {

/// QML's `Text.StyledText`, which colours runs with `<font color>`.
constexpr int StyledTextFormat = 2;
/// QML's `Text.FixedSize` and `Text.Fit`.
constexpr int FixedFontSize = 0;
constexpr int FitFontSize = 3;

} // namespace

// `Update` switches off the collider alone and leaves the node active, so both have to be turned
// on here.
void TopHitLayer::Enable()
{
    GetNode().SetActive(true);
    if (Platform::BoxCollider2D* collider = _boxCollider.Get())
        collider->SetEnabled(true);
}

void TopHitLayer::Disable()
{
    GetNode().SetActive(false);
    if (Platform::BoxCollider2D* collider = _boxCollider.Get())
        collider->SetEnabled(false);
}

void TopHitLayer::Update()
{
    if (!Platform::Scene::Current().Pointer().WasPressedThisFrame())
        return;
    // Switched off before the event is raised, so that a listener calling `Enable` leaves the
    // collider on.
    if (Platform::BoxCollider2D* collider = _boxCollider.Get())
        collider->SetEnabled(false);
    OnClick.Raise();
}

void SortingLayerExposer::Apply()
{
    // Parsed anew on each call, so a changed name or order takes hold at the next `Apply` or
    // enabling. An unknown name still keeps `SortingOrder`.
    const auto layer = Runtime::ParseEnum<Platform::SortingLayer>(SortingLayerName);
    GetNode().SetSorting(Platform::Sorting{layer.value_or(Platform::SortingLayer::Default), SortingOrder});
}

void TmpAnimate::Animate()
{
    StopRoutine(_fade);
    // A fade cut off midway has left markup in the label. It must go before the new routine reads
    // the text, or the markup would be taken for the plain text.
    Restore();
    _fade = StartRoutine(FadeInText());
}

Platform::Routine TmpAnimate::FadeInText()
{
    if (!_text)
        co_return;
    _plain = _text->property("text").toString();
    _format = _text->property("textFormat");
    _fading = true;
    // A character is a code point, so that a surrogate pair fades as one.
    _characters.clear();
    std::vector<bool> visible;
    for (qsizetype index = 0; index < _plain.size(); ++index) {
        // A high surrogate takes the next unit along: an "a", an emoji of two units and a "b" make
        // three characters out of four units. One at the very end stands alone.
        const qsizetype length = _plain[index].isHighSurrogate() && index + 1 < _plain.size() ? 2 : 1;
        _characters.push_back(_plain.mid(index, length));
        // `Show` looks alphas up by character index, so spaces and line breaks get a flag too.
        visible.push_back(!_plain[index].isSpace());
        index += length - 1;
    }
    CharacterFade fade(std::move(visible), RolloverCharacterSpread, FadeSpeed, NumberOfLoops);
    Show(fade.Alphas());
    while (!fade.IsDone()) {
        const bool passEnded = fade.Step();
        Show(fade.Alphas());
        if (passEnded)
            co_await Platform::Wait::Seconds{CharacterFade::PassPauseSeconds};
        if (fade.IsDone())
            break;
        // Without a delay the routine still gives up a frame, so each step can be drawn and the
        // loop cannot hold the main thread.
        if (const float delay = fade.StepDelaySeconds(); delay > 0)
            co_await Platform::Wait::Seconds{delay};
        else
            co_await Platform::Wait::Frame{};
    }
    Restore();
}

void TmpAnimate::Show(const std::vector<std::uint8_t>& alphas)
{
    if (!_text)
        return;
    const QColor colour = _text->property("color").value<QColor>();
    QString styled;
    for (std::size_t index = 0; index < _characters.size(); ++index) {
        // Styled text treats a newline as white space, so it is written as a break, and its alpha
        // goes unused.
        if (_characters[index] == QStringLiteral("\n")) {
            styled += QStringLiteral("<br>");
            continue;
        }
        QColor faded = colour;
        faded.setAlpha(alphas[index]);
        // Escaping keeps a "<" or "&" of the label from being read as markup. The alpha comes
        // first in the colour: red at alpha 128 is #80ff0000.
        styled += QStringLiteral("<font color=\"%1\">%2</font>")
                      .arg(faded.name(QColor::HexArgb), _characters[index].toHtmlEscaped());
    }
    _text->setProperty("textFormat", StyledTextFormat);
    _text->setProperty("text", styled);
}

void TmpAnimate::Restore()
{
    // Clearing the flag makes a second call do nothing, so destruction after a finished fade does
    // not overwrite a text set since.
    if (!std::exchange(_fading, false) || !_text)
        return;
    _text->setProperty("textFormat", _format);
    _text->setProperty("text", _plain);
}

/// A QML Text whose size is fitted into its box or fixed. Its size when it was taken is the most it fits at.
class TextSizeSynchronizerComponent::Label final : public ISizedText
{
public:
    explicit Label(QQuickItem* text) : _text(text), _largest(text->property("font").value<QFont>().pixelSize()) {}

    bool IsActiveInHierarchy() const override { return _text && _text->isVisible(); }
    void FitAutomatically() override
    {
        if (!_text)
            return;
        // `SetFixedSize` has overwritten the font's size, and fitting takes that size as its upper
        // limit. A label made at 40 and fixed at 28 could otherwise never grow back to 40.
        SetPixelSize(_largest);
        _text->setProperty("fontSizeMode", FitFontSize);
    }
    /// The size the text is drawn at, the fitted one while fitting.
    float FontSize() const override
    {
        if (!_text)
            return 0;
        // The fitted size is worked out when the text is laid out for drawing; lay it out now.
        _text->ensurePolished();
        return static_cast<float>(_text->property("fontInfo").value<QJSValue>().property("pixelSize").toInt());
    }
    void SetFixedSize(float size) override
    {
        if (!_text)
            return;
        _text->setProperty("fontSizeMode", FixedFontSize);
        // The fraction is dropped, so 23.7 becomes 23 and the text does not outgrow the size asked
        // for.
        SetPixelSize(static_cast<int>(size));
    }

private:
    void SetPixelSize(int size)
    {
        QFont font = _text->property("font").value<QFont>();
        // QFont accepts only pixel sizes above zero.
        font.setPixelSize(std::max(size, 1));
        _text->setProperty("font", font);
    }

    QPointer<QQuickItem> _text;
    int _largest;
};

TextSizeSynchronizerComponent::TextSizeSynchronizerComponent(const std::vector<QQuickItem*>& texts) : _synchronizer({})
{
    std::vector<ISizedText*> sized;
    for (QQuickItem* text : texts) {
        // The synchronizer gets bare pointers. They stay valid while `_labels` grows, since each
        // label has its own allocation.
        _labels.push_back(std::make_unique<Label>(text));
        sized.push_back(_labels.back().get());
    }
    _synchronizer = TextSizeSynchronizer(std::move(sized));
}

// Defined here, where `Label` is complete, as destroying the `unique_ptr` elements requires.
TextSizeSynchronizerComponent::~TextSizeSynchronizerComponent() = default;

void TextSizeSynchronizerComponent::Awake()
{
    if (const auto localization = Platform::Find<Platform::Localization>())
        _languageChanged.Add(localization->OnLanguageChanged, this, &TextSizeSynchronizerComponent::OnLanguageChanged);
}

void TextSizeSynchronizerComponent::OnEnable()
{
    // An adjustment already under way goes on.
    if (!_adjusting.IsRunning())
        _adjusting = StartRoutine(Adjust());
}

void TextSizeSynchronizerComponent::OnDisable()
{
    StopRoutine(_adjusting);
}

void TextSizeSynchronizerComponent::OnDestroy()
{
    StopRoutine(_adjusting);
    _languageChanged.Clear();
}

void TextSizeSynchronizerComponent::SyncManually()
{
    if (!GetNode().ActiveInHierarchy())
        return;
    // Unlike `OnEnable`, this starts over: texts may have changed since the running adjustment
    // called `Fit`.
    StopRoutine(_adjusting);
    _adjusting = StartRoutine(Adjust());
}

Platform::Routine TextSizeSynchronizerComponent::Adjust()
{
    _synchronizer.Fit();
    // Stopping the routine at this wait skips `Apply`; the next start begins again with `Fit`.
    co_await Platform::Wait::EndOfFrame{};
    _synchronizer.Apply();
}

} // namespace Quadrel::Core
