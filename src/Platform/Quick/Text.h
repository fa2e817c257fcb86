#pragma once

#include "Platform/Scene/Vector2.h"

#include <QMetaProperty>
#include <QPointer>
#include <QQuickImageProvider>
#include <QQuickItem>

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class QPainter;

// Text in views: the game's markup on Qt's Text items, and the pictures that the markup names.

namespace Platform {

/// Shows the game's markup (see `ToQtRichText`) on a QML Text item, at the item's own font size.
void SetMarkup(QQuickItem& text, std::string_view markup);
/// Shows text exactly as it is written, tags and all: for whatever other players or servers wrote.
void SetPlainText(QQuickItem& text, std::string_view plain);
/// Shows a countdown's plain text on a QML Text item that fits its text to its box (`fontSizeMode`). Such a text
/// changes every second and keeps its shape (only its digits change), and a fitting Text searches its size anew at
/// each change, laying the text out a dozen times: here the item keeps the size that it found for the shape, and
/// searches again only for a text of another shape, or once its box or its font has changed. An item whose height
/// follows its implicit height fits as it would by itself. Beneath a face that hides it wholly (`Covers`) the last
/// text waits, and is shown once the face leaves it.
void SetCountdownText(QQuickItem& text, std::string_view plain);
/// A countdown's Text item as `SetCountdownText` shows it, for a count that goes on: what it writes through and its
/// fit are looked up once, and a value is written only when it differs from the last one shown, so that an unchanged
/// one is neither set nor laid out again. Whatever else writes the item's text must write it through this too.
/// Beneath a face that hides it wholly (`Covers`) the last value waits, and is written once the face leaves it.
class CountdownText final
{
public:
    explicit CountdownText(QQuickItem& text);

    void Show(std::string_view plain);
    QQuickItem* Item() const { return _text; }

private:
    void Write(const QString& shown);

    QPointer<QQuickItem> _text;
    QMetaProperty _property;
    /// The item's fit, once it has one; none for an item of a fixed size.
    QPointer<QObject> _fit;
    bool _fits = false;
    std::optional<std::string> _shown;
};

/// Shows plain text in the item's colour with an alpha for each character, 0 to 255; the rest are opaque.
void SetCharacterAlphas(QQuickItem& text, std::string_view plain, std::span<const std::uint8_t> alphas);
/// The pixel size at which a QML Text item draws its text now: the size that its fitting chose, or its font's; 0
/// before it has been laid out.
int FittedPixelSize(const QQuickItem& text);
/// Paints a QML Text item's plain text as the window draws it, its top left corner at `at` of the painter: the same
/// glyphs at the same places, at the size that its fitting chose, elided as it elides. For text on one line, in the
/// item's colour and with no outline, which is what a picture that carries its own labels shows; nothing for an
/// empty text.
void PaintText(QPainter& painter, const QQuickItem& text, QPointF at);
/// The target of the link under a screen point (y-up pixels) of a Text item, or absent.
std::optional<std::string> LinkAt(QQuickItem& text, Vector2 screen);

/// Serves "image://sprites/<sheet>/<index>" from "Art/Sprites/<sheet>/<index>.svg" or ".png" of the assets. A
/// missing picture is drawn as nothing, with a warning; "space/0" is a transparent gap.
class SpriteImageProvider final : public QQuickImageProvider
{
public:
    explicit SpriteImageProvider(std::filesystem::path assets);

    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;

private:
    std::filesystem::path _assets;
};

} // namespace Platform
