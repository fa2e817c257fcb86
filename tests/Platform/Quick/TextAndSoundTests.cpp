/*
 * Checks what text items show and report after the platform's text functions have worked on them,
 * and that a QtAudio object gets through its calls and reads a clip's length. The text tests
 * change an item and then read its Qt properties, ask for the link at a screen point or count
 * pixels in a grabbed window. Checks that depend on what is drawn or where the item lies run
 * Step() first, while property checks read the item at once. The audio test stands apart and works
 * on a sound file it writes itself.
 */
#include "Platform/Quick/QtAudio.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Canvas.h"
#include "Support/TemporaryFolder.h"

#include <QFontMetricsF>
#include <QJSValue>
#include <QQmlComponent>

#include <fstream>
#include <memory>

using namespace Platform;

namespace {

// Puts one white 600 x 80 text item on a UI canvas under a node of the same size, so that a point
// in the node's space can be matched to a place in the item.
class TextTest : public QuickTest
{
protected:
    TextTest()
    {
        const auto canvas = Node::Create("canvas");
        canvas->Add<Canvas>(Sorting{SortingLayer::UI, 0});
        QQmlComponent component(&QmlEngine::Get());
        component.setData("import QtQuick\nText { width: 600; height: 80; font.pixelSize: 40; color: 'white' }", {});
        _text = qobject_cast<QQuickItem*>(component.create());
        _node = Node::Create("text", canvas.get());
        _node->SetSize({600, 80});
        _node->Add<Visual>(_text);
        Step();
    }

    QQuickItem* _text;
    std::shared_ptr<Node> _node;
};

TEST_F(TextTest, ALinkInMarkupIsFoundUnderThePointer)
{
    SetMarkup(*_text, R"(<link="https://example.org/terms">Terms</link> and more)");
    Step();
    // The node's origin is its middle, so on a width of 600 these two points lie 20 units inside
    // the left and right edges: the first on the word Terms, the second beyond the end of the
    // short text.
    const Vector2 left = World().MainCamera().WorldToScreen(_node->TransformPoint({-280, 0, 0}));
    const Vector2 right = World().MainCamera().WorldToScreen(_node->TransformPoint({280, 0, 0}));
    EXPECT_EQ(LinkAt(*_text, left), "https://example.org/terms");
    EXPECT_EQ(LinkAt(*_text, right), std::nullopt);
}

TEST_F(TextTest, PlainTextShowsItsTagsAsWritten)
{
    SetPlainText(*_text, "<b>not bold</b> <img src='x'>");
    EXPECT_EQ(_text->property("text").toString(), "<b>not bold</b> <img src='x'>");
    // 0 is Text.PlainText. The text property would read the same under Text's default automatic
    // format, which would draw the tags as markup, so the format is checked too.
    EXPECT_EQ(_text->property("textFormat").toInt(), 0);
}

// A countdown keeps the size that fitting found while only its digits change, and fits again, to the size that the
// item's own fitting gives, for a text of another shape and in a box of another width. One whose height follows its
// implicit height keeps fitting, so that it keeps that height and what a layout puts round it stays where it was.
TEST_F(TextTest, ACountdownKeepsItsFittedSizeUntilItsShapeOrItsBoxChanges)
{
    // With ownHeight the QML sets no height, so the item's height follows its implicit height;
    // otherwise it is fixed at 40.
    const auto fitting = [](int width, bool ownHeight = false) {
        QQmlComponent component(&QmlEngine::Get());
        component.setData(QByteArray("import QtQuick\nText { font.pixelSize: 40; minimumPixelSize: 8; "
                                     "fontSizeMode: Text.HorizontalFit; width: ") +
                              QByteArray::number(width) + (ownHeight ? "" : "; height: 40") + " }",
                          {});
        return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(component.create()));
    };
    const auto shown = [](QQuickItem& text) {
        // fontInfo tells the size that is really used after fitting, while font.pixelSize is the
        // size that was asked for.
        return text.property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
    };
    // Fits the same text in a fresh item through Qt's own fitting, so the expected size comes from
    // the font at hand and not from a fixed number.
    const auto fitted = [&](std::string_view plain, int width) {
        const auto reference = fitting(width);
        SetPlainText(*reference, plain);
        return shown(*reference);
    };
    const auto countdown = fitting(200);
    SetCountdownText(*countdown, "Ends in: 01:23:45");
    const int size = shown(*countdown);
    EXPECT_EQ(size, fitted("Ends in: 01:23:45", 200));
    EXPECT_LT(size, 40) << "the text must be one that has to shrink to fit";
    SetCountdownText(*countdown, "Ends in: 01:23:44");
    EXPECT_EQ(countdown->property("text").toString(), "Ends in: 01:23:44");
    EXPECT_EQ(shown(*countdown), size);
    // 0 is Text.FixedSize: the size found before is now set outright.
    EXPECT_EQ(countdown->property("fontSizeMode").toInt(), 0) << "the same shape searches no size";

    SetCountdownText(*countdown, "Starts in: 1 day 01:23:44");
    EXPECT_EQ(shown(*countdown), fitted("Starts in: 1 day 01:23:44", 200));
    EXPECT_LT(shown(*countdown), size);
    // No text is set between the new width and the check, so the change of width alone has to
    // bring the new fit.
    countdown->setWidth(400);
    EXPECT_EQ(shown(*countdown), fitted("Starts in: 1 day 01:23:44", 400)) << "a wider box fits at once";
    SetCountdownText(*countdown, "Starts in: 1 day 01:23:43");
    EXPECT_EQ(shown(*countdown), fitted("Starts in: 1 day 01:23:43", 400));

    const auto sizedByItself = fitting(200, true);
    // Taken while the item is still empty; the height must stay the same once a text has shrunk to
    // fit the width.
    const double height = sizedByItself->implicitHeight();
    for (const char* text : {"Ends in: 01:23:45", "Ends in: 01:23:44"})
        SetCountdownText(*sizedByItself, text);
    EXPECT_EQ(shown(*sizedByItself), size);
    EXPECT_EQ(sizedByItself->implicitHeight(), height);
    EXPECT_EQ(sizedByItself->height(), height);

    // A text that does not fit itself to its box is only written.
    SetCountdownText(*_text, "01:23:45");
    EXPECT_EQ(_text->property("text").toString(), "01:23:45");
    EXPECT_EQ(_text->property("font").value<QFont>().pixelSize(), 40);
}

// In a font whose digits are not all as wide, a countdown fitted while it shows narrow digits still shows the widest
// ones whole: its seconds are never cut at the end of its box.
TEST_F(TextTest, ACountdownFittedAtNarrowDigitsShowsTheWidestWhole)
{
    QQmlComponent component(&QmlEngine::Get());
    component.setData("import QtQuick\nText { font.family: 'Quicksand'; font.bold: true; font.pixelSize: 40; "
                      "minimumPixelSize: 8; fontSizeMode: Text.HorizontalFit; elide: Text.ElideRight; width: 150; "
                      "height: 40 }",
                      {});
    const std::unique_ptr<QQuickItem> countdown(qobject_cast<QQuickItem*>(component.create()));
    const QFontMetricsF metrics(countdown->property("font").value<QFont>());
    // If all digits were equally wide, the later texts could not outgrow the first and the test
    // would prove nothing.
    ASSERT_LT(metrics.horizontalAdvance(u'1'), metrics.horizontalAdvance(u'8')) << "the font must have narrow ones";
    SetCountdownText(*countdown, "Ends in: 11:11:11");
    for (const char* later : {"Ends in: 11:11:10", "Ends in: 08:08:08", "Ends in: 00:00:00"}) {
        SetCountdownText(*countdown, later);
        // Text reports itself truncated here because the item elides on the right; without an
        // elide mode a text that is too wide would go unnoticed.
        EXPECT_FALSE(countdown->property("truncated").toBool()) << later;
    }
}

TEST_F(TextTest, CharactersWithNoAlphaDrawNothing)
{
    // Counts the pixels brighter than a grey of 64 in the whole window, so it measures the white
    // text only as long as everything else stays darker, which the expected count of 0 confirms
    // first.
    const auto litPixels = [&] {
        const QImage image = _window->Grab();
        int lit = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                lit += qGray(image.pixel(x, y)) > 64;
        return lit;
    };
    // One alpha for each character of "MMMM".
    const std::uint8_t hidden[] = {0, 0, 0, 0};
    const std::uint8_t shown[] = {255, 255, 255, 255};
    SetCharacterAlphas(*_text, "MMMM", hidden);
    Step();
    EXPECT_EQ(litPixels(), 0);
    SetCharacterAlphas(*_text, "MMMM", shown);
    Step();
    EXPECT_GT(litPixels(), 200);
}

TEST(QtAudioTest, WithOrWithoutADeviceNothingFailsAndClipLengthsAreRead)
{
    // This test has no QuickTest fixture, so it calls GuiApplication() itself before it makes the
    // audio object.
    GuiApplication();
    TemporaryFolder assets;
    std::filesystem::create_directories(assets.Path() / "Sounds");
    // The pieces holding zero bytes are given with their lengths, since a plain literal turned
    // into a string would end at its first zero.
    std::string wave = "RIFF" + std::string("\x24\x00\x00\x00", 4) + "WAVEfmt " + std::string("\x10\0\0\0\1\0\1\0", 8) +
                       std::string("\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0", 12) + "data" + std::string("\x80\x3e\0\0", 4) +
                       std::string(16000, '\0');
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the audio object looks for it.
    std::ofstream(assets.Path() / "Sounds" / "Click.wav", std::ios::binary) << wave;

    QtAudio audio(assets.Path());
    audio.SetVolume(AudioGroup::Music, -6);
    audio.PlayMusic("Sounds/Click.wav");
    audio.PlayEffect("Sounds/Missing.wav");
    // Two more effects than EffectVoices, started without a pause, so the calls go past that
    // number.
    for (int i = 0; i < QtAudio::EffectVoices + 2; ++i)
        audio.PlayEffect("Sounds/Click.wav");
    audio.StopMusic();
    EXPECT_EQ(audio.Volume(AudioGroup::Music), -6);
    EXPECT_DOUBLE_EQ(*audio.ClipLength("Sounds/Click.wav"), 1);
    EXPECT_FALSE(audio.ClipLength("../Sounds/Click.wav"));
}

} // namespace
