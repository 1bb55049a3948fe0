#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTriggerListener.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutJson.h"
#include "platform/ui/LoopScrollRect.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <typeinfo>

using namespace UiTest;

namespace
{

// Game kinds this library does not know, registered in their place: the part keeps its kind and
// properties, and its link notes what the tree looked like when it ran.
class StandInPart : public Behaviour
{
    OSTRAND_COMPONENT(StandInPart)
public:
    std::string Kind;
    std::string Properties;
    // Filled by the link: the node's path and its number of children. A link that ran too early,
    // or on the wrong copy, would give another text.
    std::string Linked;
};

// Accepts any properties and never fails, so a layout with unknown kinds can still be built to the
// end.
bool StandInReader(GameObject& node, const LayoutJson::Json& json, std::vector<LayoutJson::Link>& links, std::string&)
{
    auto& part = node.AddComponent<StandInPart>();
    part.Kind = json["type"].get<std::string>();
    part.Properties = json.dump();
    ObjectRef<StandInPart> ref(&part);
    // The link holds its own reference to the part, because it runs after this function has
    // returned.
    links.push_back([ref](std::string&) {
        ref->Linked = ref->GetTransform().Path() + " " + std::to_string(ref->GetTransform().ChildCount());
        return true;
    });
    return true;
}

std::filesystem::path AssetsDir()
{
    return std::filesystem::path(OSTRAND_TEST_SOURCE_DIR) / "../../data/assets";
}

std::string ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes as they are in the file, without changing line ends.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The layout files of the game's package (prefabs are layout JSON).
std::vector<std::filesystem::path> LayoutFiles()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetsDir()))
        if (entry.is_regular_file() && entry.path().extension() == ".prefab")
            files.push_back(entry.path());
    // The directory iterator gives no fixed order; sorting makes the order of the cases the same
    // on each run.
    std::sort(files.begin(), files.end());
    return files;
}

// Stands in for every component kind of `text` that is not known here.
void RegisterUnknownKinds(const std::string& text, Transform& parent)
{
    std::set<std::string> kinds;
    // A std::function and not a plain lambda, since it has to call itself by name.
    std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& node) {
        // Takes the "type" of any object at any depth, so the set may hold strings that aren't
        // component kinds.
        if (node.is_object() && node.contains("type") && node["type"].is_string())
            kinds.insert(node["type"].get<std::string>());
        if (node.is_structured())
            for (const auto& child : node)
                collect(child);
    };
    // With exceptions off, a text that doesn't parse gives a discarded value, from which no kinds
    // are collected.
    collect(nlohmann::json::parse(text, nullptr, false));
    for (const std::string& kind : kinds)
    {
        std::string error;
        GameObject* probe =
            LayoutJson::Instantiate(R"({"components": [{"type": ")" + kind + R"("}]})", &parent, &error);
        if (probe == nullptr && error.find("unknown component") != std::string::npos)
            LayoutJson::Register(kind, StandInReader);
        GameObject::DestroyImmediate(probe);
    }
}

std::string Show(Vector2 v)
{
    std::ostringstream out;
    // Nine significant digits are enough to tell any two different floats apart, so equal texts
    // mean equal values. The default of six would hide small differences.
    out.precision(9);
    out << "(" << v.x << "," << v.y << ")";
    return out.str();
}

std::string Show(Vector3 v)
{
    std::ostringstream out;
    out.precision(9);
    out << "(" << v.x << "," << v.y << "," << v.z << ")";
    return out.str();
}

std::string Show(float f)
{
    std::ostringstream out;
    out.precision(9);
    out << f;
    return out.str();
}

std::string Show(Color c)
{
    return Show(Vector3{c.r, c.g, c.b}) + Show(c.a);
}

// Where a referenced part sits, from the layout's root ("-" for none, "outside" beyond the root).
std::string Where(const Component* part, const GameObject& root)
{
    if (part == nullptr)
        return "-";
    std::string path;
    for (const Transform* t = &part->GetTransform(); t; t = t->Parent())
    {
        if (t == &root.GetTransform())
            return "/" + path + ":" + typeid(*part).name();
        path = t->GetGameObject().Name() + "/" + path;
    }
    return "outside";
}

// The checks don't exclude one another, so a component adds the fields of each base it has and
// then its own: a StandInPart writes its enabled state first and its kind at the end. A field that
// isn't written here can differ between a build and its copy without being noticed.
void DescribeComponent(const Component& c, const GameObject& root, std::ostringstream& out)
{
    out << " [" << typeid(c).name();
    // Both the part's own switch and the effective state are written, since the second also
    // depends on the nodes above.
    if (auto* b = dynamic_cast<const Behaviour*>(&c))
        out << " on=" << b->Enabled() << b->IsActiveAndEnabled();
    if (auto* g = dynamic_cast<const Graphic*>(&c))
        out << " color=" << Show(g->GetColor()) << " ray=" << g->RaycastTarget();
    if (auto* i = dynamic_cast<const Image*>(&c))
        out << " sprite=" << (i->GetSprite() ? i->GetSprite()->Path + "|" + i->GetSprite()->Name : "-")
            << " fill=" << Show(i->FillAmount());
    if (auto* t = dynamic_cast<const Text*>(&c))
        out << " text=" << t->GetText() << " size=" << Show(t->FontSize());
    if (auto* s = dynamic_cast<const Selectable*>(&c))
        out << " interactable=" << s->Interactable() << " target=" << Where(s->TargetGraphic(), root);
    if (auto* s = dynamic_cast<const Slider*>(&c))
        out << " range=" << Show(Vector3{s->MinValue(), s->MaxValue(), s->Value()}) << s->WholeNumbers()
            << " fill=" << Where(s->FillRect(), root) << " handle=" << Where(s->HandleRect(), root);
    if (auto* s = dynamic_cast<const ScrollRect*>(&c))
        out << " axes=" << s->Horizontal() << s->Vertical() << " content=" << Where(s->Content(), root)
            << " viewport=" << Where(s->Viewport(), root);
    if (auto* l = dynamic_cast<const LoopScrollRect*>(&c))
        out << " direction=" << int(l->ListDirection()) << " spacing=" << Show(l->Spacing());
    if (auto* g = dynamic_cast<const CanvasGroup*>(&c))
        out << " group=" << Show(g->Alpha()) << g->Interactable() << g->BlocksRaycasts() << g->IgnoreParentGroups();
    if (auto* v = dynamic_cast<const Canvas*>(&c))
        out << " sorting=" << v->OverrideSorting() << v->SortingOrder();
    if (auto* e = dynamic_cast<const LayoutElement*>(&c))
        out << " element=" << e->IgnoreLayout << Show(Vector3{e->MinWidth, e->MinHeight, e->PreferredWidth})
            << Show(Vector3{e->PreferredHeight, e->FlexibleWidth, e->FlexibleHeight});
    if (auto* h = dynamic_cast<const HorizontalOrVerticalLayoutGroup*>(&c))
        out << " stack=" << Show(h->Spacing) << h->ChildControlWidth << h->ChildControlHeight
            << h->ChildForceExpandWidth << h->ChildForceExpandHeight;
    if (auto* g = dynamic_cast<const GridLayoutGroup*>(&c))
        out << " grid=" << Show(g->CellSize) << Show(g->Spacing) << int(g->ConstraintMode) << g->ConstraintCount;
    if (auto* f = dynamic_cast<const ContentSizeFitter*>(&c))
        out << " fit=" << int(f->HorizontalFit) << int(f->VerticalFit);
    if (auto* e = dynamic_cast<const EventTriggerListener*>(&c))
        out << " press=" << Show(e->PressInvokeTime);
    if (auto* b = dynamic_cast<const LayoutBindings*>(&c))
        for (const auto& node : b->Nodes)
            out << " bind=" << Where(node.Get() ? &node->GetTransform() : nullptr, root);
    if (auto* s = dynamic_cast<const StandInPart*>(&c))
        out << " kind=" << s->Kind << " props=" << s->Properties << " linked=" << s->Linked;
    out << "]";
}

// Writes one line for the node and then its children in sibling order, two spaces deeper, so a
// changed order or parent changes the text.
void DescribeNode(const GameObject& go, const GameObject& root, int depth, std::ostringstream& out)
{
    const Transform& t = go.GetTransform();
    out << std::string(size_t(depth) * 2, ' ') << go.Name() << " tag=" << go.Tag() << " layer=" << go.Layer()
        << " active=" << go.ActiveSelf() << go.ActiveInHierarchy() << " local=" << Show(t.LocalPosition())
        << Show(t.LocalScale()) << Show(t.LocalEulerAngles());
    if (const RectTransform* r = go.GetRectTransform())
    {
        // The computed rectangle is written beside the anchors and sizes it comes from, so it
        // means something only after the layouts have run.
        const Rect rect = r->GetRect();
        out << " rect=" << Show(r->AnchorMin()) << Show(r->AnchorMax()) << Show(r->Pivot())
            << Show(r->AnchoredPosition()) << Show(r->SizeDelta()) << " laid="
            << Show(Vector2{rect.x, rect.y}) << Show(Vector2{rect.width, rect.height});
    }
    for (const auto& c : go.Components())
        DescribeComponent(*c, root, out);
    out << "\n";
    for (size_t i = 0; i < t.ChildCount(); ++i)
        DescribeNode(t.GetChild(i).GetGameObject(), root, depth + 1, out);
}

struct Built
{
    // Only to be compared with null: Build has already destroyed the node when it returns this.
    GameObject* root = nullptr;
    std::string error;
    std::string tree;
    // How many visits the rebuild after this build made.
    size_t layoutVisits = 0;
};

struct LayoutPrototypeTest : UiFixture
{
    LayoutPrototypeTest()
    {
        // Kept prototypes are shared by all tests in the process; one left by an earlier test
        // would turn a first build into a copy.
        LayoutJson::ForgetKept();
        LayoutRebuilder::RebuildAll();  // the canvas's own mark
    }
    ~LayoutPrototypeTest() override { LayoutJson::ForgetKept(); }

    // Builds `text`, lets the marked layouts run (their visits show which marks the build left) and
    // describes the result, which it then destroys.
    Built Build(std::string_view text)
    {
        Built built;
        const size_t before = scene.ObjectCount();
        built.root = LayoutJson::Instantiate(text, &canvasObject->GetTransform(), &built.error);
        // The visits are a running total, so the build's share is the difference across
        // RebuildAll. The rebuild also has to come before the description, which reads the
        // laid-out rectangles.
        const size_t visits = LayoutRebuilder::Visits();
        LayoutRebuilder::RebuildAll();
        built.layoutVisits = LayoutRebuilder::Visits() - visits;
        if (built.root == nullptr)
        {
            // A failed build returns early with an empty tree, so only its error and its visits
            // can be compared.
            EXPECT_EQ(scene.ObjectCount(), before) << "a failed build left nodes behind";
            return built;
        }
        std::ostringstream out;
        DescribeNode(*built.root, *built.root, 0, out);
        built.tree = out.str();
        GameObject::DestroyImmediate(built.root);
        return built;
    }
};

}  // namespace

// Every layout file of the package, and broken ones made from them: the first build reads the text,
// the later ones copy its prototype; they must make the same tree (names, sibling order, active
// states, components and their fields, references, layout marks) or fail with the same error.
TEST_F(LayoutPrototypeTest, CopiesBuildWhatTheFirstBuildOfTheTextBuilt)
{
    struct Case
    {
        std::string name;
        std::string text;
        bool builds;
    };
    std::vector<Case> cases;
    for (const auto& file : LayoutFiles())
        cases.push_back({file.filename().string(), ReadFile(file), true});
    // Without a lower limit, a wrong path would leave almost nothing to compare and the test would
    // still pass.
    ASSERT_GE(cases.size(), 15u) << "the package's layout files were not found under " << AssetsDir();
    const std::string& market = cases.front().text;
    cases.push_back({"cut short", market.substr(0, market.size() / 2), false});
    std::string badColour = market;
    const size_t colour = badColour.find("\"color\": \"#");
    ASSERT_NE(colour, std::string::npos);
    // The eleven characters end with the #, so only that sign changes. The text remains valid JSON
    // and fails at the colour, not in the parser.
    badColour.replace(colour, 11, "\"color\": \"?");
    cases.push_back({"bad colour", badColour, false});

    for (const Case& c : cases)
        if (c.builds)
            RegisterUnknownKinds(c.text, canvasObject->GetTransform());
    // The probes above were layouts too and may have been kept; the count below has to start at
    // zero.
    LayoutJson::ForgetKept();

    size_t prototypes = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Built first = Build(c.text);
        ASSERT_EQ(first.root != nullptr, c.builds) << first.error;
        prototypes += c.builds ? 1 : 0;
        // A text that builds adds one prototype and a text that fails adds none. This also needs
        // every file's text to be different, as equal texts would share a prototype.
        EXPECT_EQ(LayoutJson::KeptPrototypes(), prototypes);
        // The second copy shows whether making the first one changed the prototype.
        for (int copy = 0; copy < 2; ++copy)
        {
            const Built again = Build(c.text);
            EXPECT_EQ(again.error, first.error);
            EXPECT_EQ(again.tree, first.tree);
            // Equal visits mean that a copy marks as much for layout as the first build did, which
            // the tree alone wouldn't show.
            EXPECT_EQ(again.layoutVisits, first.layoutVisits);
        }
        if (c.builds)
            EXPECT_GT(first.tree.size(), 0u);
        else
            EXPECT_FALSE(first.error.empty());
    }
}

// A kept text is found by its content: the same buffer edited in place (same length, a change far
// from both ends) is a new text.
TEST_F(LayoutPrototypeTest, AnEditedTextIsBuiltFromItsNewContent)
{
    std::string text = ReadFile(AssetsDir() / "Assets/Res/Prefabs/UI/UIPropUpGradle/UIPropUpGradle.prefab");
    RegisterUnknownKinds(text, canvasObject->GetTransform());
    LayoutJson::ForgetKept();
    // Starting the search at the middle puts the change away from both ends, where a comparison of
    // only the length and the edges would miss it.
    const size_t at = text.find("\"name\": \"", text.size() / 2);
    ASSERT_NE(at, std::string::npos);
    // The searched text is nine characters long, so this is the first letter of the name.
    const size_t nameAt = at + 9;
    const std::string before = Build(text).tree;
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(Build(text).tree, before);
    const char original = text[nameAt];
    // The choice between two letters makes sure that the text really changes, whatever the letter
    // was.
    text[nameAt] = original == 'Q' ? 'R' : 'Q';
    const Built edited = Build(text);
    EXPECT_NE(edited.tree, before);
    // The edited text has become a prototype of its own, so this build is a copy of the new
    // content.
    EXPECT_EQ(Build(text).tree, edited.tree);
    text[nameAt] = original;
    // With the letter put back the text is the first one again, and it must not give the edited
    // tree.
    EXPECT_EQ(Build(text).tree, before);
}

namespace
{

// A kind whose reader fails while `Refuse` is set.
bool Refuse = false;

void RegisterFickle()
{
    LayoutJson::Register("Test.Fickle",
                         [](GameObject& node, const LayoutJson::Json&, std::vector<LayoutJson::Link>&, std::string& error) {
                             // The part is added before the refusal, so a failing build always has
                             // something on the node to clean up.
                             node.AddComponent<StandInPart>();
                             if (!Refuse)
                                 return true;
                             error = "refused";
                             return false;
                         });
}

}  // namespace

// A reader that fails in a copy fails it as a first build fails: the same error, nothing left; and
// a text that failed for an unknown kind builds once the kind is known.
TEST_F(LayoutPrototypeTest, ACopyFailsAsAFirstBuildFails)
{
    // The failing kind sits three levels down and behind an Image, so a good part of the tree
    // exists when the error comes.
    const std::string text = R"({"name": "P", "children": [{"name": "A"}, {"name": "B", "children": [
        {"name": "C", "components": [{"type": "Image"}, {"type": "Test.Fickle"}]}]}]})";
    // This has to run before RegisterFickle, because a registered kind can no longer be unknown.
    const Built unknown = Build(text);
    EXPECT_EQ(unknown.error, "node \"Canvas/P/B/C\": unknown component \"Test.Fickle\"");

    RegisterFickle();
    Refuse = true;
    const Built freshFailure = Build(text);
    EXPECT_EQ(freshFailure.error, "node \"Canvas/P/B/C\": Test.Fickle: refused");
    // The failure must not be kept, or the build below would start from an unfinished prototype.
    EXPECT_EQ(LayoutJson::KeptPrototypes(), 0u);

    Refuse = false;
    const Built first = Build(text);
    ASSERT_NE(first.root, nullptr) << first.error;
    EXPECT_EQ(LayoutJson::KeptPrototypes(), 1u);

    Refuse = true;
    // The prototype exists now, so this goes through the copy. It can fail only because the reader
    // is run again for each copy and sees the new value of Refuse.
    const Built copyFailure = Build(text);
    EXPECT_EQ(copyFailure.root, nullptr);
    EXPECT_EQ(copyFailure.error, freshFailure.error);

    Refuse = false;
    // The failed copy must have left the prototype as it was, so the next copy is complete again.
    EXPECT_EQ(Build(text).tree, first.tree);
}
