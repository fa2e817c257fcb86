/*
 * Checks how images fetched over HTTP reach a QML item through a shared cache that counts the
 * users of each address. The fixture supplies a fake client whose answers are either set
 * beforehand with On or given later with Respond, so a test decides when a download ends.
 * RemoteUiImage sits on the view and takes and gives back its count as its address or the view's
 * state changes. Other tests call the cache directly or use the sprite variant.
 */
#include "Engine/Images/RemoteSpriteImage.h"
#include "Engine/Images/RemoteUiImage.h"
#include "Engine/WidgetTest.h"
#include "Platform/Host/Services.h"
#include "Platform/Net/IHttpClient.h"
#include "Support/FakeHttpClient.h"

#include <QBuffer>

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

// Encodes a real PNG in memory, so a fake response carries bytes that can be decoded. The buffer
// writes into the byte array and must be open before the image is saved.
std::string Png(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

class RemoteImageTest : public WidgetTest
{
protected:
    RemoteImageTest()
    {
        // The fake is provided before the cache and the image exist, so neither can ask for a
        // client and find another one.
        Provide<IHttpClient>(_http);
        _cache = &_scene->Add<ImageCacheLoader>();
        LoadPanel(R"(
Item {
    property Item avatar: picture
    width: 300; height: 300
    Image { id: picture; width: 212; height: 212; source: "../../Art/Icons/Check.svg" }
})");
        _item = &Item("avatar");
        _image = &_view->Add<RemoteUiImage>(*_item);
    }

    QString Source() const { return _item->property("source").toUrl().toString(); }
    bool ShowsDefault() const { return Source().endsWith("Check.svg"); }

    std::shared_ptr<FakeHttpClient> _http = New<FakeHttpClient>();
    std::shared_ptr<Node> _scene = Node::Create("Scene");
    ImageCacheLoader* _cache = nullptr;
    QQuickItem* _item = nullptr;
    RemoteUiImage* _image = nullptr;
};

TEST_F(RemoteImageTest, OnlyWebAddressesAreFetched)
{
    for (const char* address : {"file:///etc/passwd", "ftp://pictures.example/a.png", "content://a", "/tmp/a.png"}) {
        _image->SetImageUrl(address);
        Step();
        EXPECT_TRUE(ShowsDefault()) << address;
    }
    // The default picture alone would also fit a failed download; the count of zero shows that no
    // request was made.
    EXPECT_EQ(_http->Count(), 0);
    _http->On("/a.png", Png(64, 64));
    _image->SetImageUrl("https://pictures.example/a.png");
    Step(2);
    EXPECT_TRUE(Source().startsWith("image://remote/"));
    EXPECT_EQ(_http->Count(), 1);
}

TEST_F(RemoteImageTest, AnImageHoldsOneCountWhateverItIsAskedAndReleasesItWhenItMovesOn)
{
    _http->On("/a.png", Png(64, 64));
    _http->On("/b.png", Png(64, 64));
    const std::string a = "https://pictures.example/a.png";
    const std::string b = "https://pictures.example/b.png";
    _image->SetImageUrl(a);
    Step(2);
    _image->SetImageUrl(a);
    EXPECT_TRUE(Source().startsWith("image://remote/")) << "the second time comes from the cache at once";
    _view->SetActive(false);
    _view->SetActive(true);
    // One user remains after asking twice for the same address and switching the view off and on,
    // and one request served it all.
    EXPECT_EQ(_cache->UsersOf(a), 1);
    EXPECT_EQ(_http->Count(), 1);

    _view->SetActive(false);
    // The old address loses its user at once, although the view is off; the new one is counted
    // after the view returns.
    _image->SetImageUrl(b); // while inactive
    EXPECT_EQ(_cache->UsersOf(a), 0);
    _view->SetActive(true);
    Step(2);
    EXPECT_EQ(_cache->UsersOf(b), 1);

    // A new address before the download ends: nothing is released that was never taken.
    _image->SetImageUrl("https://pictures.example/c.png");
    _image->SetImageUrl("");
    EXPECT_EQ(_cache->UsersOf(b), 0);
    _http->Respond("/c.png", Png(8, 8));
    Step();
    EXPECT_TRUE(ShowsDefault());
    EXPECT_EQ(_cache->UsersOf("https://pictures.example/c.png"), 0) << "cached, but nobody shows it";

    // This address is still cached, so the image is in use again when its view is destroyed, and
    // destruction must give the count back.
    _image->SetImageUrl(a);
    _view->Destroy();
    Step();
    EXPECT_EQ(_cache->UsersOf(a), 0);
}

TEST_F(RemoteImageTest, ARecycledCellIgnoresTheLatePictureOfItsEarlierRow)
{
    _image->SetImageUrlWithIndex("https://pictures.example/3.png", 3);
    _image->SetImageUrlWithIndex("https://pictures.example/4.png", 4);
    // Row 3 answers after the cell has moved on to row 4, so its picture must not appear, not even
    // while row 4 is still loading.
    _http->Respond("/3.png", Png(8, 8));
    Step();
    EXPECT_TRUE(ShowsDefault());
    _http->Respond("/4.png", Png(8, 8));
    Step();
    EXPECT_TRUE(Source().startsWith("image://remote/"));
}

TEST_F(RemoteImageTest, PicturesWithoutUsersAreEvictedOnceTheCacheIsFull)
{
    _http->On("", Png(2, 2));
    const auto fetch = [&](const std::string& url, bool keep) {
        _cache->GetTextureForUrl(url,
                                 [&, url, keep](const TexturePtr& texture) {
                                     if (keep)
                                         _cache->Retain(url, texture);
                                 },
                                 {});
    };
    // Fills the cache to its limit of 120 with every picture retained except number 7, the one
    // candidate for eviction.
    for (std::size_t i = 0; i < ImageCacheLoader::TextureMemoryCacheLimit; ++i)
        fetch("https://pictures.example/" + std::to_string(i), i != 7);
    Step(2);
    EXPECT_EQ(_cache->CachedCount(), 120u);
    fetch("https://pictures.example/new", true);
    Step(2);
    // The new picture takes the place of number 7, so the count stays at 120. The next finds
    // nothing to evict and raises it to 121.
    EXPECT_EQ(_cache->CachedCount(), 120u);
    EXPECT_FALSE(_cache->UsersOf("https://pictures.example/7"));
    fetch("https://pictures.example/newer", true);
    Step(2);
    EXPECT_EQ(_cache->CachedCount(), 121u) << "pictures in use are never evicted";
}

TEST_F(RemoteImageTest, ASpritePictureIsScaledToTheReferenceSize)
{
    _http->On("/wide.png", Png(424, 212));
    auto& sprite = _view->Add<RemoteSpriteImage>(_item);
    sprite.SetImageUrl("https://pictures.example/wide.png");
    Step(2);
    // The picture is 424 by 212 against a reference of 212, so x becomes 212 / 424 = 0.5 and y
    // stays 1. Clearing the address restores a scale of 1 on all axes.
    EXPECT_EQ(_view->LocalScale(), (Vector3{0.5f, 1, 0}));
    sprite.SetImageUrl("");
    EXPECT_EQ(_view->LocalScale(), (Vector3{1, 1, 1}));
}

} // namespace
