/*
 * Loads sprites into images and renderers from a small fake package of PNG headers, and reads
 * sizes and lengths out of picture and wave headers. A test starts a request through
 * SpriteLoadHelper and then runs frames with Step or StepUntil, because a sprite not loaded before
 * arrives only in a later frame. The checks between request and arrival show the rules on hiding,
 * replacing and dropping. What was loaded earlier in a test decides whether the next request
 * waits, so the order of requests matters.
 */
#include "AssetFixture.h"

#include "core/assets/AssetObjects.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/l10n/ImageLocation.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

using namespace Ostrand::Game;
using namespace Ostrand::Platform;
using Ostrand::Game::Testing::AssetTest;
using Ostrand::Game::Testing::PngHeader;

namespace
{

const std::string Icon = "Assets/Res/Textures/UI/icon_gold.png";
const std::string Other = "Assets/Res/Textures/UI/icon_gem.png";
const std::string Common = "Assets/Res/Textures/UI/Common/box_item_common.png";
const std::string Late = "Assets/Res/Textures/UI/icon_crystal.png";

class SpriteLoadHelperTest : public AssetTest
{
protected:
    void SetUp() override
    {
        // Icon is wider than it is high, so a swapped width and height would show. Late has the
        // same size but a path of its own, for requests that must not find their sprite loaded
        // already. A path left out here fails to load.
        UsePackage({{Icon, PngHeader(64, 32)}, {Other, PngHeader(10, 10)}, {Common, PngHeader(8, 8)}, {Late, PngHeader(64, 32)}});
    }

    Image& MakeImage() { return GameObject::CreateUI("Icon").AddComponent<Image>(); }
    // Stands in a fixed text for a null sprite, so a check can run while a load is pending without
    // dereferencing null.
    static std::string Shown(const Image& image)
    {
        return image.GetSprite() ? image.GetSprite()->Path : std::string("(none)");
    }
};

TEST_F(SpriteLoadHelperTest, ACachedSpriteIsSetAtOnceAtItsNativeSize)
{
    auto operation = Assets().PreCacheAsset<SpriteAsset>(Icon);
    // The pre-cache has to end first: the checks below follow LoadSprite with no frame between, so
    // a sprite still loading would fail them.
    ASSERT_TRUE(StepUntil([&] { return operation->IsFinished(); }));
    Image& image = MakeImage();
    SpriteLoadHelper::LoadSprite(image, Icon, true);
    EXPECT_EQ(Shown(image), Icon);
    EXPECT_TRUE(image.Enabled());
    EXPECT_EQ(image.GetRectTransform()->SizeDelta(), Vector2(64, 32));
}

TEST_F(SpriteLoadHelperTest, AnEmptyImageStaysHiddenWhileItsSpriteLoads)
{
    Image& empty = MakeImage();
    SpriteLoadHelper::LoadSprite(empty, Icon, false);
    EXPECT_FALSE(empty.Enabled());
    EXPECT_EQ(Shown(empty), "(none)");
    ASSERT_TRUE(StepUntil([&] { return empty.GetSprite() != nullptr; }));
    EXPECT_TRUE(empty.Enabled());
    EXPECT_EQ(Shown(empty), Icon);

    // An image with an old sprite keeps showing it until the new one arrives.
    SpriteLoadHelper::LoadSprite(empty, Other, false);
    EXPECT_TRUE(empty.Enabled());
    EXPECT_EQ(Shown(empty), Icon);
    // Waits for the path, not for a non-null sprite: the old one is still set, so a null check
    // would end the wait at once.
    ASSERT_TRUE(StepUntil([&] { return Shown(empty) == Other; }));
}

TEST_F(SpriteLoadHelperTest, AMissingSpriteLeavesTheImageShownWithoutOne)
{
    Image& image = MakeImage();
    SpriteLoadHelper::LoadSprite(image, "Assets/Res/Textures/UI/nothing.png", false);
    // A fixed number of frames, because the sprite is null both while the load is pending and
    // after it fails. The image being enabled again is what tells the two apart.
    Step(5);
    EXPECT_TRUE(image.Enabled());
    EXPECT_EQ(image.GetSprite(), nullptr);
    EXPECT_TRUE(m_Log.Contains(LogType::Error, "nothing.png"));
}

TEST_F(SpriteLoadHelperTest, RarityFramesGoByRarityNumber)
{
    EXPECT_EQ(SpriteLoadHelper::RarityBgPath(Cfg::RarityType::None), Common);
    EXPECT_EQ(SpriteLoadHelper::RarityBgPath(Cfg::RarityType::Common), Common);
    EXPECT_EQ(SpriteLoadHelper::RarityBgPath(Cfg::RarityType::Exotic),
              "Assets/Res/Textures/UI/Common/box_item_exotic.png");
    EXPECT_EQ(SpriteLoadHelper::RarityR10BgPath(Cfg::RarityType::Legendary),
              "Assets/Res/Textures/UI/Common/box_item_legendary_r10.png");
    // A number without a frame gets the common one, as None does, and the error line names the
    // number.
    EXPECT_EQ(SpriteLoadHelper::RarityBgPath(static_cast<Cfg::RarityType>(9)), Common);
    EXPECT_TRUE(m_Log.Contains(LogType::Error, "No rarity frame for rarity 9"));

    Image& image = MakeImage();
    SpriteLoadHelper::LoadRarityBg(image, Cfg::RarityType::None);
    ASSERT_TRUE(StepUntil([&] { return image.GetSprite() != nullptr; }));
    EXPECT_EQ(Shown(image), Common);
}

// The first request loads while the second, cached, is set at once: the first completes last. With
// the guard it is dropped; without one the last to complete wins.
TEST_F(SpriteLoadHelperTest, AnOverrideSpriteLoadThatCompletesAfterANewerRequestIsDropped)
{
    // Only the second request's sprite is loaded beforehand, which makes that request overtake the
    // first.
    auto operation = Assets().PreCacheAsset<SpriteAsset>(Other);
    ASSERT_TRUE(StepUntil([&] { return operation->IsFinished(); }));
    // Each case loads a path of its own first: a sprite loaded once is remembered and comes at once.
    struct Case
    {
        // Whether the image's object carries an ImageLocation. Its LocationUrl holds the path last
        // asked for, Other in the guarded case.
        bool guarded;
        std::string first;
        std::string expected;
    };
    for (const Case& c : {Case{true, Icon, Other}, Case{false, Late, Late}})
    {
        const bool guarded = c.guarded;
        const std::string& expected = c.expected;
        Image& image = MakeImage();
        if (guarded)
        {
            image.GetGameObject().AddComponent<ImageLocation>();
        }
        SpriteLoadHelper::LoadOverrideSprite(image, c.first, false);
        // Still hidden means the first load is pending; had it finished here, there would be no
        // late arrival to test.
        EXPECT_FALSE(image.Enabled());
        SpriteLoadHelper::LoadOverrideSprite(image, Other, true);
        EXPECT_EQ(image.OverrideSprite()->Path, Other);
        EXPECT_EQ(image.GetRectTransform()->SizeDelta(), Vector2(10, 10));
        // In the guarded case nothing visible changes when the late load ends, so there is no
        // condition to wait for and the frames are simply counted.
        Step(60);
        EXPECT_EQ(image.OverrideSprite()->Path, expected) << guarded;
        EXPECT_EQ(image.GetSprite(), nullptr);
        if (guarded)
        {
            EXPECT_EQ(image.GetGameObject().GetComponent<ImageLocation>()->LocationUrl, Other);
        }
    }
}

// A cell drawn again with the sprite it showed before takes it at once: no second load, no frame
// without it.
TEST_F(SpriteLoadHelperTest, ASpriteLoadedOnceIsShownAtOnceByTheNextRequest)
{
    Assets();  // the asset cache remembers the loads, as it does in a run
    Image& first = MakeImage();
    SpriteLoadHelper::LoadSprite(first, Late, false);
    EXPECT_EQ(first.GetSprite(), nullptr);
    Step(60);
    ASSERT_NE(first.GetSprite(), nullptr);
    Image& again = MakeImage();
    SpriteLoadHelper::LoadSprite(again, Late, false);
    // Compares the sprite objects, not their paths, with no frame stepped since the request: the
    // second image shares the sprite of the first.
    EXPECT_EQ(again.GetSprite(), first.GetSprite());
    EXPECT_TRUE(again.Enabled());
}

TEST_F(SpriteLoadHelperTest, ARendererIsScaledToThePixelSizeAsked)
{
    // The scale is the size asked divided by the sprite's own, for each axis: 50 / 64 = 0.78125
    // wide and 50 / 32 = 1.5625 high. A size of zero gives a scale of one.
    struct Case
    {
        Vector3 pixelSize;
        Vector3 scale;
    } cases[] = {
        {{50, 50, 0}, {50.0f / 64, 50.0f / 32, 0}},
        {{0, 0, 0}, {1, 1, 1}},
    };
    for (const auto& c : cases)
    {
        auto& renderer = GameObject::Create("Icon").AddComponent<SpriteRenderer>();
        // Starts away from one, so the zero size case proves that the scale is written and not
        // just left alone.
        renderer.GetTransform().SetLocalScale({3, 3, 3});
        SpriteLoadHelper::LoadSprite(renderer, Icon, c.pixelSize);
        EXPECT_FALSE(renderer.Enabled());
        ASSERT_TRUE(StepUntil([&] { return renderer.GetSprite() != nullptr; }));
        EXPECT_TRUE(renderer.Enabled());
        EXPECT_EQ(renderer.SpritePath(), Icon);
        EXPECT_EQ(renderer.GetTransform().LocalScale(), c.scale);
    }
}

TEST(AssetObjects, HeadersGiveSpriteSizesAndClipLengths)
{
    // Builds a mono 8-bit wave file. The size field counts all bytes after itself: 4 for "WAVE",
    // 24 for the format chunk, 8 for the data chunk's header, which makes 36, and the data.
    auto wave = [](std::uint32_t byteRate, std::uint32_t dataBytes)
    {
        // The low n bytes of v, lowest first, as RIFF stores its numbers.
        auto le = [](std::uint32_t v, int n)
        {
            std::string s;
            for (int i = 0; i < n; ++i)
                s += static_cast<char>(v >> (8 * i) & 0xFF);
            return s;
        };
        return "RIFF" + le(36 + dataBytes, 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(1, 2) +
               le(byteRate, 4) + le(byteRate, 4) + le(1, 2) + le(8, 2) + "data" + le(dataBytes, 4) +
               std::string(dataBytes, '\x80');
    };
    // 4000 data bytes at 8000 bytes a second last 0.5 seconds. Cutting the wave to 30 bytes ends
    // it in the middle of the byte rate, and the last row claims far more data than it holds; both
    // must give length 0.
    struct Case
    {
        std::string bytes;
        Vector2 size;
        double length;
    } cases[] = {
        {PngHeader(100, 40), {100, 40}, 0},
        {"not a picture", {0, 0}, 0},
        {wave(8000, 4000), {0, 0}, 0.5},
        {wave(8000, 4000).substr(0, 30), {0, 0}, 0},
        {"RIFF\xff\xff\xff\xffWAVEdata\xff\xff\xff\xff", {0, 0}, 0},
    };
    for (const auto& c : cases)
    {
        // The same bytes go to both makers, so a valid picture must also give no length and a
        // valid wave no size.
        EXPECT_EQ(MakeSprite(SpriteAsset("Assets/a.png", c.bytes))->Size, c.size);
        EXPECT_DOUBLE_EQ(MakeAudioClip(AudioClipAsset("Assets/a.wav", c.bytes))->Length, c.length);
    }
    // The kind of asset decides, not its content: the bytes are a valid picture header, yet a text
    // asset gives no sprite.
    EXPECT_EQ(MakeSprite(std::make_shared<TextAsset>("Assets/a.png", PngHeader(1, 1))), nullptr);
}

}  // namespace
