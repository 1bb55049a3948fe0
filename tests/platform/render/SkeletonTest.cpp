/*
 * Follows skeleton data from JSON text to a playing component. SkeletonData is parsed and shared
 * between users, Skeleton puts a skin and slot attachments on top of it, and SkeletonView ties the
 * data to a scene object whose tracks StepAll moves on. Most tests use one chest description,
 * chosen so that skin fallback, empty slots and setup attachments all occur in it.
 */
#include "platform/Asset.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/SkeletonComponent.h"

#include <gtest/gtest.h>

#include <string>

using namespace Ostrand::Platform;

namespace
{

// The weapon slot names no setup attachment, so it starts empty although the default skin has a
// picture for it. Skin 3 redefines only the logo's Shield; whatever else is asked of it has to
// come from the default skin.
const char* ChestJson = R"({
  "animations": {"idle": 1.5, "open": 0.6},
  "slots": [{"name": "logo", "attachment": "Weapon"}, {"name": "hurt1", "attachment": "0"}, {"name": "weapon"}],
  "skins": {
    "default": {"logo": {"Weapon": {"region": "logo_w"}, "Shield": {"region": "logo_s"}},
                "hurt1": {"0": {}, "1": {}},
                "weapon": {"weapon": {"region": "weapon_1001", "width": 64, "height": 32}}},
    "3": {"logo": {"Shield": {"region": "logo_s_rare"}}}
  }
})";

SkeletonDataHandle Chest()
{
    std::string error;
    auto data = SkeletonData::FromJson(ChestJson, &error);
    EXPECT_TRUE(data) << error;
    // FromJson is given text alone, so the path is filled in here, before the data becomes const.
    data->Path = "Assets/Res/Skeletons/Chest/Chest.json";
    return std::make_shared<const SkeletonData>(std::move(*data));
}

}  // namespace

TEST(SkeletonData, ReadsItsJsonFormAndRejectsBrokenText)
{
    auto data = Chest();
    ASSERT_EQ(data->Animations.size(), 2u);
    EXPECT_EQ(data->Animations[0].Name, "idle");  // asset order, not sorted
    EXPECT_FLOAT_EQ(data->FindAnimation("open")->Duration, 0.6f);
    EXPECT_EQ(data->FindSlot("weapon")->SetupAttachment, "");
    EXPECT_EQ(data->FindSkin("default")->Find("weapon", "weapon")->Width, 64);

    // In order: no text, a root that is not an object, a negative and a textual duration,
    // animations as a list, a slot without a name, slots as an object, an attachment that is not
    // an object, a textual width, and a number too large for a double.
    const char* broken[] = {
        "",
        "[1, 2]",
        R"({"animations": {"idle": -1}})",
        R"({"animations": {"idle": "long"}})",
        R"({"animations": [{"name": "idle"}]})",
        R"({"slots": [{"attachment": "x"}]})",
        R"({"slots": {"name": "x"}})",
        R"({"skins": {"default": {"logo": {"Weapon": 3}}}})",
        R"({"skins": {"default": {"logo": {"Weapon": {"width": "wide"}}}}})",
        R"({"animations": {"idle": 1e400}})",
    };
    for (const char* text : broken)
    {
        std::string error;
        EXPECT_FALSE(SkeletonData::FromJson(text, &error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(SkeletonData, AnAssetIsParsedOncePerPathAndText)
{
    const std::string path = "Assets/Res/Skeletons/Chest/Chest.json";
    auto text = std::make_shared<TextAsset>(path, ChestJson);
    auto first = SkeletonData::FromAsset(text, path);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Path, path);
    // Compares handles, so it is the same object and not an equal copy.
    EXPECT_EQ(SkeletonData::FromAsset(text, path), first);
    // Read under another path it is another data object, named for that path.
    auto other = SkeletonData::FromAsset(text, "Other.json");
    ASSERT_TRUE(other);
    EXPECT_NE(other, first);
    EXPECT_EQ(other->Path, "Other.json");

    // The same bytes loaded again share the data; other bytes under the path are parsed afresh.
    text.reset();
    EXPECT_EQ(SkeletonData::FromAsset(std::make_shared<TextAsset>(path, ChestJson), path), first);
    auto reloaded = std::make_shared<TextAsset>(path, R"({"animations": {"idle": 2.0}})");
    auto fresh = SkeletonData::FromAsset(reloaded, path);
    ASSERT_TRUE(fresh);
    ASSERT_EQ(fresh->Animations.size(), 1u);
    // The new length of 2.0 shows that the data kept for the same path was not returned for
    // different text.
    EXPECT_FLOAT_EQ(fresh->Animations[0].Duration, 2.0f);

    std::string error;
    EXPECT_FALSE(SkeletonData::FromAsset(std::make_shared<TextAsset>(path, "{broken"), path, &error));
    EXPECT_FALSE(error.empty());
    // A null asset gives a null handle, just as broken text does.
    EXPECT_FALSE(SkeletonData::FromAsset(nullptr, path, &error));
}

TEST(Skeleton, SkinsSetupPoseAndAttachmentsByName)
{
    Skeleton skeleton(Chest());
    EXPECT_EQ(skeleton.FindSlot("logo")->Attachment->Region, "logo_w");  // starts in the setup pose
    EXPECT_FALSE(skeleton.FindSlot("weapon")->Attachment);

    // An unknown skin is refused with false.
    EXPECT_FALSE(skeleton.SetSkin("9"));
    EXPECT_TRUE(skeleton.SetSkin("3"));
    EXPECT_TRUE(skeleton.SetAttachment("logo", "Shield"));
    EXPECT_EQ(skeleton.FindSlot("logo")->Attachment->Region, "logo_s_rare");  // the skin's own first
    // Skin 3 says nothing about hurt1, so this one is found in the default skin.
    EXPECT_TRUE(skeleton.SetAttachment("hurt1", "1"));
    EXPECT_FALSE(skeleton.SetAttachment("hurt1", "7"));
    // The failed request for 7 left the earlier attachment in place.
    EXPECT_EQ(skeleton.FindSlot("hurt1")->Attachment->Name, "1");
    EXPECT_FALSE(skeleton.SetAttachment("necklace", "1"));

    // Equipment: a copy of the weapon picture drawn from another region at a hundredth scale.
    const SkeletonAttachment* weapon = skeleton.GetAttachment("weapon", "weapon");
    ASSERT_TRUE(weapon);
    // The remapped copy keeps the width of 64 and changes only the region and the scale.
    EXPECT_TRUE(skeleton.SetAttachment("weapon", weapon->RemappedTo("weapon_1007", 0.01f)));
    const auto& shown = *skeleton.FindSlot("weapon")->Attachment;
    EXPECT_EQ(shown.Region, "weapon_1007");
    EXPECT_EQ(shown.Width, 64);
    EXPECT_FLOAT_EQ(shown.Scale, 0.01f);
    // An empty name is a valid request that empties the slot, so it returns true, unlike an
    // unknown name.
    EXPECT_TRUE(skeleton.SetAttachment("weapon", ""));  // hidden during an attack
    EXPECT_FALSE(skeleton.FindSlot("weapon")->Attachment);

    skeleton.SetToSetupPose();
    // Counts explicit calls only; taking the setup pose on construction is not included.
    EXPECT_EQ(skeleton.SetupPoseCount(), 1);
    EXPECT_EQ(skeleton.FindSlot("hurt1")->Attachment->Name, "0");

    // With no data behind it, each lookup fails and the setup pose has no slots to reset.
    Skeleton empty;
    EXPECT_FALSE(empty.SetSkin("default"));
    EXPECT_FALSE(empty.SetAttachment("logo", "Weapon"));
    empty.SetToSetupPose();
}

TEST(SkeletonComponent, StepsOnlyWhileActiveAndKeepsWhatTheGameSet)
{
    Scene scene;
    auto& object = GameObject::Create("Chest");
    auto& view = object.AddComponent<SkeletonView>();
    EXPECT_FALSE(view.IsValid());
    EXPECT_EQ(view.Tracks().SetAnimation(0, "idle", true), nullptr);  // nothing before the data loads

    view.SetTimeScale(2);
    view.SetSkeletonData(Chest());
    EXPECT_EQ(view.SkeletonDataPath(), "Assets/Res/Skeletons/Chest/Chest.json");
    EXPECT_EQ(view.TimeScale(), 2.0f);  // kept across a rebuild
    EXPECT_TRUE(view.HasAnimation("open"));
    EXPECT_FALSE(view.HasAnimation("fly"));
    int opened = 0;
    view.Tracks().SetAnimation(0, "open", false)->OnComplete([&](TrackEntry&) { ++opened; });

    object.SetActive(false);
    // A whole second would have finished the 0.6 s animation, so this shows that an inactive
    // object gets no time at all.
    SkeletonComponent::StepAll(1.0);
    EXPECT_EQ(opened, 0);
    object.SetActive(true);
    SkeletonComponent::StepAll(0.25);  // 0.5 s at double speed
    EXPECT_EQ(opened, 0);
    // Adds 0.1 s at double speed to the 0.5 s already played, which reaches the 0.6 s length of
    // open.
    SkeletonComponent::StepAll(0.05);
    EXPECT_EQ(opened, 1);

    auto& copy = GameObject::Instantiate(object);
    auto* copied = copy.GetComponent<SkeletonView>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->SkeletonDataAsset(), view.SkeletonDataAsset());
    // A copy shares the skeleton data but not the playback: its tracks start empty.
    EXPECT_EQ(copied->Tracks().Current(0), nullptr);

    view.Initialize();
    EXPECT_EQ(view.Tracks().Current(0), nullptr);
    // The first initialization came from SetSkeletonData, the second from the call above, which
    // also dropped the running track.
    EXPECT_EQ(view.InitializeCount(), 2);
    // Lets go of the data as well, so the component is back to being invalid with an empty path.
    view.Clear();
    EXPECT_FALSE(view.IsValid());
    EXPECT_EQ(view.SkeletonDataPath(), "");
}
