/*
 * Checks how a component's JSON properties become references to other parts of the same layout. A
 * test component is registered with a reader that calls LinkPart and LinkParts, which check the
 * property at once and leave the lookup to links that run when the tree is complete. Both tests
 * build the same small tree with different properties, and then look at the references or at the
 * error.
 */
#include "UiFixture.h"

#include "platform/ui/LayoutJson.h"
#include "platform/ui/LayoutParts.h"

using namespace UiTest;

namespace
{

// Has one reference for each sort under test: to a component, to a transform, and a list.
class PartHolder : public Component
{
    OSTRAND_COMPONENT(PartHolder)
public:
    ObjectRef<Image> Badge;
    ObjectRef<Transform> Anchor;
    std::vector<ObjectRef<Image>> Marks;
};

void RegisterPartHolder()
{
    LayoutJson::Register("Test.PartHolder",
                         [](GameObject& node, const LayoutJson::Json& json,
                            std::vector<LayoutJson::Link>& links, std::string& error)
                         {
                             auto& c = node.AddComponent<PartHolder>();
                             // The chain stops at the first property that fails, so the error is
                             // that of the first bad one. A property that is absent doesn't stop
                             // it.
                             return LinkPart(json, "Badge", node, c, &PartHolder::Badge, links, error) &&
                                    LinkPart(json, "Anchor", node, c, &PartHolder::Anchor, links, error) &&
                                    LinkParts(json, "Marks", node, c, &PartHolder::Marks, links, error);
                         });
}

// The properties are pasted straight after the type, so they must be empty or start with a comma.
// Child A has an Image and child B has none, which lets a case name a node that exists but lacks
// the wanted part.
std::string Holder(const std::string& properties)
{
    return R"({"name": "H", "components": [{"type": "Test.PartHolder")" + properties +
           R"(}], "children": [{"name": "A", "components": [{"type": "Image"}]}, {"name": "B"}]})";
}

}  // namespace

TEST_F(UiFixture, LayoutPartsLinkPathsOnceTheTreeExists)
{
    RegisterPartHolder();
    // "A" is built after the holder reads its properties: only the link can find it.
    GameObject* root = LayoutJson::Instantiate(Holder(R"(, "Badge": "A", "Anchor": "", "Marks": ["A", "A"])"),
                                               &canvasObject->GetTransform());
    ASSERT_NE(root, nullptr);
    auto* holder = root->GetComponent<PartHolder>();
    Transform* a = root->GetTransform().Find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(holder->Badge.Get(), a->GetGameObject().GetComponent<Image>());
    // An empty path names the holder's own node.
    EXPECT_EQ(holder->Anchor.Get(), &root->GetTransform());
    ASSERT_EQ(holder->Marks.size(), 2u);
    // The same path may appear twice in a list; both entries refer to the same part and neither is
    // dropped.
    EXPECT_EQ(holder->Marks[1].Get(), holder->Badge.Get());

    GameObject* bare = LayoutJson::Instantiate(Holder(""), &canvasObject->GetTransform());
    ASSERT_NE(bare, nullptr);
    // Leaving a property out is no error, and its reference stays empty.
    EXPECT_EQ(bare->GetComponent<PartHolder>()->Badge.Get(), nullptr);
}

TEST_F(UiFixture, LayoutPartsRejectWrongPathsAndLeaveNothing)
{
    RegisterPartHolder();
    struct Case
    {
        const char* properties;
        const char* error;
    };
    // The first three have the wrong JSON type and fail while the properties are read. The last
    // three are well formed and fail in the lookup, when the nodes already exist and have to be
    // removed again.
    const Case cases[] = {
        {R"(, "Badge": 3)", "\"Badge\" must be a path"},
        {R"(, "Marks": "A")", "\"Marks\" must be a list of paths"},
        {R"(, "Marks": ["A", 1])", "\"Marks\" must be a list of paths"},
        {R"(, "Badge": "B")", "property \"Badge\" names \"B\", which has no such part"},
        {R"(, "Badge": "Nowhere")", "property \"Badge\" names \"Nowhere\", which has no such part"},
        {R"(, "Marks": ["A", "B"])", "property \"Marks\" names \"B\", which has no such part"},
    };
    const size_t before = scene.ObjectCount();
    for (const Case& c : cases)
    {
        std::string error;
        EXPECT_EQ(LayoutJson::Instantiate(Holder(c.properties), &canvasObject->GetTransform(), &error),
                  nullptr)
            << c.properties;
        // The message also says where the fault is, so the expected words are looked for anywhere
        // in it.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(scene.ObjectCount(), before);
    }
}
