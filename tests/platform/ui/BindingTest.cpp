/*
 * Checks that a holder struct, a layout's list of nodes and the nodes' components agree. A holder
 * describes itself through Visit; from that description come its declaration, a built layout and
 * the binding of its pointers, so one field order serves all three. The tests bind layouts made by
 * LayoutBuilder and by LayoutJson, tap the bound controls, and then spoil layouts or JSON texts to
 * check the exact error. Failed JSON builds must also leave the scene's object count as it was.
 */
#include "UiFixture.h"

#include "platform/ui/Binding.h"
#include "platform/ui/LayoutBuilder.h"
#include "platform/ui/LayoutJson.h"
#include "platform/ui/WidgetBindTraits.h"

using namespace UiTest;

namespace TestHolders
{

// A holder nested in others. In a parent it takes a single binding, and its own fields are bound
// from a separate list on the nested node.
struct BadgeComps
{
    RectTransform* mTransRoot = nullptr;
    Image* mImgRed = nullptr;
    // The order of the Field calls gives the binding indexes, so it must match the order of the
    // layout's list: mTransRoot is 0 and mImgRed is 1.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransRoot", mTransRoot);
        v.Field("mImgRed", mImgRed);
    }
};

// Covers each sort of field: single parts, a nested holder, a list of parts and a list of holders.
struct PanelComps
{
    Image* mImgBg = nullptr;
    Text* mTmpTitle = nullptr;
    Button* mOBtnClose = nullptr;
    BadgeComps mBadgeCompsBadge;
    std::vector<Toggle*> mTglTabs;
    std::vector<BadgeComps> mBadgeCompsList;
    ScrollRect* mSList = nullptr;
    template <class V>
    void Visit(V& v)
    {
        v.Field("mImgBg", mImgBg);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mOBtnClose", mOBtnClose);
        v.Field("mBadgeCompsBadge", mBadgeCompsBadge);
        // The last argument is the list's fixed length, as an empty vector can't tell how many
        // nodes it wants. Each element takes an index of its own: the tabs are 4 to 6, the nested
        // holders 7 and 8, and mSList comes out at 9.
        v.Field("mTglTabs", mTglTabs, 3);
        v.Field("mBadgeCompsList", mBadgeCompsList, 2);
        v.Field("mSList", mSList);
    }
};

}  // namespace TestHolders

using namespace TestHolders;

TEST_F(UiFixture, DeclarationListsFieldsKindsAndCounts)
{
    const BindingDeclaration& d = DeclarationOf<PanelComps>();
    EXPECT_EQ(d.HolderName, "PanelComps");
    ASSERT_EQ(d.Fields.size(), 7u);
    EXPECT_EQ(d.Fields[1].Kind, "Text");
    EXPECT_EQ(d.Fields[3].Kind, "BadgeComps");
    // The nested declaration is compared by address, so DeclarationOf must give the same object on
    // each call for a type.
    EXPECT_EQ(d.Fields[3].Nested, &DeclarationOf<BadgeComps>());
    EXPECT_EQ(d.Fields[4].Count, 3);
    // Seven fields make ten bindings: five single ones, three tabs and two list holders. The
    // nested holders count as one each, without their own fields.
    EXPECT_EQ(d.BindingCount(), 10);
}

TEST_F(UiFixture, BuiltLayoutBindsAndItsControlsAreTappable)
{
    GameObject& root = LayoutBuilder::Build<PanelComps>("Panel", &canvasObject->GetTransform());
    PanelComps comps;
    ASSERT_EQ(BindHolder(comps, root, "Ostrand.UI.UIPanel"), "");
    // The first field is bound to the layout's root itself, not to a child named after the field.
    EXPECT_EQ(&comps.mImgBg->GetGameObject(), &root);
    EXPECT_EQ(comps.mTmpTitle->GetGameObject().Name(), "mTmpTitle");
    EXPECT_EQ(comps.mTglTabs[2]->GetGameObject().Name(), "mTglTabs_2");
    EXPECT_NE(comps.mBadgeCompsList[1].mImgRed, nullptr);
    // The same holds one level down: the first field of a nested holder is the nested node, which
    // carries the list's name and its index.
    EXPECT_EQ(comps.mBadgeCompsList[1].mTransRoot->GetGameObject().Name(), "mBadgeCompsList_1");
    ASSERT_NE(comps.mSList->Content(), nullptr);

    // No two controls overlap: each tap reaches its own control.
    int closes = 0;
    comps.mOBtnClose->OnClick().AddListener([&] { ++closes; });
    EXPECT_EQ(pointer.Tap(comps.mOBtnClose->GetGameObject()), &comps.mOBtnClose->GetGameObject());
    EXPECT_EQ(closes, 1);
    for (Toggle* t : comps.mTglTabs)
    {
        pointer.Tap(t->GetGameObject());
        EXPECT_TRUE(t->IsOn());
    }
    EXPECT_EQ(pointer.Tap(comps.mBadgeCompsBadge.mImgRed->GetGameObject()),
              &comps.mBadgeCompsBadge.mImgRed->GetGameObject());
}

TEST_F(UiFixture, MismatchedLayoutIsAnErrorNamingTheOwnerAndIndex)
{
    // The result of Find is dereferenced at once, so a path used here must exist in the built
    // layout.
    auto node = [](GameObject& root, const char* path) { return &root.GetTransform().Find(path)->GetGameObject(); };
    // Returns the list by reference, so that a spoil function edits the layout's own bindings and
    // not a copy.
    auto list = [](GameObject& go) -> std::vector<ObjectRef<GameObject>>& {
        return go.GetComponent<LayoutBindings>()->Nodes;
    };
    struct Case
    {
        const char* name;
        // Damages a freshly built layout in one way, before it is bound.
        std::function<void(GameObject& root)> spoil;
        std::string error;
    };
    const std::string owner = "Layout of Ostrand.UI.UIPanel";
    const Case cases[] = {
        {"wrong kind", [&](GameObject& root) { list(root)[2] = node(root, "mTmpTitle"); },
         owner + ": binding 2 (mOBtnClose) expects Button but node \"mTmpTitle\" has none"},
        {"too few", [&](GameObject& root) { list(root).pop_back(); },
         owner + ": binding 9 (mSList) is missing; the layout has 9"},
        {"too many", [&](GameObject& root) { list(root).emplace_back(&root); },
         owner + ": 11 bindings but the holder takes 10"},
        {"destroyed node", [&](GameObject& root) { GameObject::DestroyImmediate(node(root, "mTmpTitle")); },
         owner + ": binding 1 (mTmpTitle) is empty"},
        {"nested mismatch",
         [&](GameObject& root) {
             GameObject& badge = *node(root, "mBadgeCompsBadge");
             // The nested node has no Image, so pointing mImgRed at it fails inside the nested
             // holder. The owner in the message then gains the nested field's name.
             list(badge)[1] = &badge;
         },
         owner + "/mBadgeCompsBadge: binding 1 (mImgRed) expects Image but node \"mBadgeCompsBadge\" has none"},
        {"nested without list",
         [&](GameObject& root) {
             GameObject& badge = *node(root, "mBadgeCompsList_1");
             GameObject::Destroy(badge.GetComponent<LayoutBindings>());
             // Destroy only marks the component; the flush removes it now, so that the binding
             // below finds the node without its list.
             badge.GetScene().FlushDestroyed();
         },
         owner + ": binding 8 (mBadgeCompsList) expects BadgeComps but node \"mBadgeCompsList_1\" has none"},
    };
    for (const Case& c : cases)
    {
        // Each case needs its own layout, because the spoiling changes the tree for good.
        GameObject& root = LayoutBuilder::Build<PanelComps>("Panel", &canvasObject->GetTransform());
        c.spoil(root);
        PanelComps comps;
        EXPECT_EQ(BindHolder(comps, root, "Ostrand.UI.UIPanel"), c.error) << c.name;
    }
}

namespace
{

// Its four fields follow the four entries of "bindings" in TipsLayout, in the same order.
struct TipsComps
{
    Image* mImgMask = nullptr;
    Text* mTmpTitle = nullptr;
    Button* mOBtnClose = nullptr;
    TestHolders::BadgeComps mBadgeCompsBadge;
    template <class V>
    void Visit(V& v)
    {
        v.Field("mImgMask", mImgMask);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mOBtnClose", mOBtnClose);
        v.Field("mBadgeCompsBadge", mBadgeCompsBadge);
    }
};

// Agrees with TipsLayout at binding 0 only; at binding 1 it wants a Button where the layout has a
// Text.
struct OtherComps
{
    Image* mImgMask = nullptr;
    Button* mOBtnTitle = nullptr;
    template <class V>
    void Visit(V& v)
    {
        v.Field("mImgMask", mImgMask);
        v.Field("mOBtnTitle", mOBtnTitle);
    }
};

// An empty path in "bindings" names the node that holds the list, and other paths start from that
// node. Box/Badge has a list of its own for the nested holder, so its "Red" is looked up below
// Badge.
const char* const TipsLayout = R"({
  "name": "UITips",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
  "components": [{"type": "Image", "color": "#00000080"}],
  "bindings": ["", "Box/Title", "Box/Close", "Box/Badge"],
  "children": [
    {"name": "Box", "rect": {"size": [600, 400]}, "children": [
      {"name": "Title", "rect": {"position": [0, 150], "size": [500, 60]},
       "components": [{"type": "Text", "text": "<color=#FFE000>Tips</color>", "raycastTarget": false}]},
      {"name": "Close", "rect": {"position": [250, 150], "size": [80, 80]},
       "components": [{"type": "Image", "sprite": "Assets/Res/UI/close.png"}, {"type": "Button"}]},
      {"name": "Badge", "rect": {"position": [-250, -150], "size": [40, 40]}, "bindings": ["", "Red"],
       "children": [{"name": "Red", "active": false, "components": [{"type": "Image"}]}]}
    ]}
  ]
})";

}  // namespace

TEST_F(UiFixture, JsonLayoutBuildsAndBindsLikeAWindowLayout)
{
    std::string error;
    GameObject* root = LayoutJson::Instantiate(TipsLayout, &canvasObject->GetTransform(), &error);
    ASSERT_NE(root, nullptr) << error;
    TipsComps comps;
    ASSERT_EQ(BindHolder(comps, *root, "Ostrand.UI.UITips"), "");
    EXPECT_EQ(comps.mTmpTitle->GetText(), "<color=#FFE000>Tips</color>");
    EXPECT_EQ(comps.mImgMask->GetColor(), Color::FromBytes(0, 0, 0, 0x80));
    EXPECT_EQ(comps.mOBtnClose->GetGameObject().GetComponent<Image>()->GetSprite()->Path, "Assets/Res/UI/close.png");
    // An inactive node is bound like any other, and binding doesn't switch it on.
    EXPECT_FALSE(comps.mBadgeCompsBadge.mImgRed->GetGameObject().ActiveSelf());

    // The laid-out geometry counts: the close button sits at the box's top right.
    int closes = 0;
    comps.mOBtnClose->OnClick().AddListener([&] { ++closes; });
    // The box is centred on the canvas at (540, 960), and the button's position is an offset from
    // the box's centre.
    EXPECT_EQ(pointer.Tap(Vector2{540 + 250, 960 + 150}), &comps.mOBtnClose->GetGameObject());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(pointer.Tap(Vector2{540, 960 + 150}), root);  // the title lets the tap through to the mask

    // The same file against a holder that wants another kind at binding 1 is a load error.
    OtherComps wrong;
    // The layout has four bindings and this holder takes two, yet the error is about the kind at
    // binding 1, not about the count.
    EXPECT_EQ(BindHolder(wrong, *root, "Ostrand.UI.UITips"),
              "Layout of Ostrand.UI.UITips: binding 1 (mOBtnTitle) expects Button but node \"Title\" has none");
}

TEST_F(UiFixture, BrokenJsonLayoutsAreClearErrorsAndLeaveNothingBehind)
{
    struct Case
    {
        const char* text;
        const char* error;
    };
    // A node without a name appears as "Layout" in the paths. The errors cover the parser, the
    // component kinds, single properties, and names that can be looked up only when the tree is
    // there.
    const Case cases[] = {
        {"{", "layout is not JSON"},
        {R"({"children": [{"name": "A", "components": [{"type": "Sparkle"}]}]})",
         "node \"Canvas/Layout/A\": unknown component \"Sparkle\""},
        {R"({"name": "P", "bindings": ["", "Nowhere"]})", "node \"Canvas/P\": binding \"Nowhere\" names no node"},
        {R"({"name": "P", "components": [{"type": "Text", "fontSize": "big"}]})",
         "node \"Canvas/P\": Text: property \"fontSize\" must be a number"},
        {R"({"name": "P", "rect": {"size": [1]}})", "node \"Canvas/P\": property \"size\" must be [x, y]"},
        {R"({"name": "P", "components": [{"type": "ScrollRect", "content": "Missing"}]})",
         "node \"P\" and below: property \"content\" names \"Missing\", which has no such part"},
        {R"([1, 2])", "node \"Canvas/Layout\": must be an object"},
    };
    const size_t before = scene.ObjectCount();
    for (const Case& c : cases)
    {
        std::string error;
        EXPECT_EQ(LayoutJson::Instantiate(c.text, &canvasObject->GetTransform(), &error), nullptr) << c.text;
        // Only the start is compared, so a message may go on with details after it.
        EXPECT_TRUE(error.starts_with(c.error)) << error;
        // Checked after every case, so nodes left by one text aren't blamed on a later one.
        EXPECT_EQ(scene.ObjectCount(), before);
    }
}
