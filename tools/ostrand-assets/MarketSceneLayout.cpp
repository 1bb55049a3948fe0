/*
 * Assembles the market scene as a JSON tree and returns it as text. Each builder finishes its own
 * subtree before handing it to the parent, so the parts come together from the leaves up and
 * MarketSceneLayout joins them last. Components find their nodes by paths relative to the node
 * that carries them, and numbered nodes are named by their index. The order of Add calls is the
 * order of the children, which matters where a child is read by number. The constants in the
 * header fix how many workers, customers and sites are built.
 */
#include "MarketSceneLayout.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Ostrand::Tools
{

namespace
{

using Json = nlohmann::ordered_json;

// A node at the origin gets no rect at all, so the middle bed site, at x = -0.5 + 0.5 * 1 = 0, has
// no position entry.
Json Node(const std::string& name, float x = 0, float y = 0)
{
    Json node{{"name", name}};
    if (x != 0 || y != 0)
        node["rect"] = {{"position", {x, y}}};
    return node;
}

// Indexing a missing key creates a null value, and push_back turns that null into an array, so the
// first component needs no set-up. Add relies on the same for children.
Json With(Json node, Json component)
{
    node["components"].push_back(std::move(component));
    return node;
}

Json Hidden(Json node)
{
    node["active"] = false;
    return node;
}

// Takes the child by value: whatever is put into the caller's variable after this call does not
// reach the tree.
void Add(Json& parent, Json child)
{
    parent["children"].push_back(std::move(child));
}

// A group of markers "0", "1", ... at the points.
Json Markers(const std::string& name, const std::vector<std::pair<float, float>>& points)
{
    Json group = Node(name);
    for (std::size_t i = 0; i < points.size(); ++i)
        Add(group, Node(std::to_string(i), points[i].first, points[i].second));
    return group;
}

// The five parent names and the reward paths in the component must match the groups added below
// under the same names.
Json Desk()
{
    Json desk = With(Node("Desk"), {{"type", "MarketDeskView"},
                                    {"RewardsTips", {"Rewards/0", "Rewards/1", "Rewards/2", "Rewards/3"}},
                                    {"DeskPosParent", "DeskPos"},
                                    {"WorkeSpawnPosParent", "WorkerSpawnPos"},
                                    {"WorkPosParent", "WorkPos"},
                                    {"ConsumeSpawnPosParent", "ConsumerSpawnPos"},
                                    {"ConsumerPosParent", "ConsumerPos"}});
    Json rewards = Node("Rewards");
    for (int d = 0; d < 4; ++d)
    {
        // x = -1.5 + d gives -1.5, -0.5, 0.5 and 1.5, the same columns as the DeskPos markers, so
        // tip d stands over desk place d.
        Json tip = Hidden(With(Node(std::to_string(d), -1.5f + d, 1.0f),
                               {{"type", "MarketFloatReward"}, {"Num", "Num"}, {"DoubleTips", "Double"}}));
        Add(tip, With(Node("Num"), {{"type", "Text"}}));
        Add(tip, Hidden(Node("Double")));
        Add(rewards, std::move(tip));
    }
    Add(desk, std::move(rewards));
    // The counter runs along y = 0: customers stand below it, workers above it.
    Add(desk, Markers("DeskPos", {{-1.5f, 0}, {-0.5f, 0}, {0.5f, 0}, {1.5f, 0}}));
    Add(desk, Markers("WorkerSpawnPos", {{-1.5f, 1.5f}, {-0.5f, 1.5f}, {0.5f, 1.5f}, {1.5f, 1.5f}}));
    // Marker i shares its x with marker i of DeskPos, WorkerSpawnPos and ConsumerPos, so place i
    // forms one column: spawn at y = 1.5, work at 0.5, counter at 0, customer at -0.5.
    Add(desk, Markers("WorkPos", {{-1.5f, 0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {1.5f, 0.5f}}));
    Add(desk, Markers("ConsumerSpawnPos", {{-4.0f, -3.0f}, {-2.0f, -3.0f}, {2.0f, -3.0f}, {4.0f, -3.0f}}));
    Add(desk, Markers("ConsumerPos", {{-1.5f, -0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}, {1.5f, -0.5f}}));
    return desk;
}

Json Workbench(int type)
{
    // Types 0 to 3 land at x = -3, -1, 1 and 3.
    const float x = -3.0f + 2.0f * static_cast<float>(type);
    Json view = {{"type", "MarketWorkbenchView"}, {"Listener", "Listener"}, {"Arrow", "Arrow"},
                 {"BedParent", "Bed"},            {"BedViews", Json::array()}, {"WorkerPos", Json::array()},
                 {"refBoxCollider2D", "Listener"}};
    // These path lists must be as long as the groups built below, so all three loops share
    // MarketSitesPerWorkbench.
    for (int s = 0; s < MarketSitesPerWorkbench; ++s)
    {
        view["BedViews"].push_back("Bed/" + std::to_string(s));
        view["WorkerPos"].push_back("WorkerPos/" + std::to_string(s));
    }
    Json bench = With(Node("Workbench" + std::to_string(type), x, 3.0f), view);
    Add(bench, With(Node("Listener"), {{"type", "GameMarket.BoxCollider2D"}}));
    Add(bench, Hidden(Node("Arrow", 0, 0.8f)));
    Json bed = Node("Bed");
    for (int s = 0; s < MarketSitesPerWorkbench; ++s)
    {
        // Sites stand at x = -0.5, 0 and 0.5 for the three indices. The paths here start at the
        // site, so its Bed is the child of that name and not the bench's Bed group.
        Json site = With(Node(std::to_string(s), -0.5f + 0.5f * static_cast<float>(s), 0),
                         {{"type", "MarketWorkbenchBedView"},
                          {"UnlockRect", "UnlockRect"},
                          {"UnlockBox", "UnlockBox"},
                          {"Bed", "Bed"},
                          {"BedLightIcon", "BedLightIcon"},
                          {"BedAnim", "BedAnim"},
                          {"BedWorkingEff", "BedWorkingEff"},
                          {"UnlockEff", "UnlockEff"}});
        // Six of the seven parts start inactive; BedAnim, added after them, is the one left
        // active.
        for (const char* part : {"UnlockRect", "UnlockBox", "Bed", "BedLightIcon", "BedWorkingEff", "UnlockEff"})
            Add(site, Hidden(Node(part)));
        Add(site, With(Node("BedAnim"), {{"type", "GameMarket.ClipAnimation"}}));
        Add(bed, std::move(site));
    }
    Add(bench, std::move(bed));
    std::vector<std::pair<float, float>> places;
    for (int s = 0; s < MarketSitesPerWorkbench; ++s)
        places.emplace_back(-0.5f + 0.5f * static_cast<float>(s), -0.6f);
    Add(bench, Markers("WorkerPos", places));
    return bench;
}

// Below the inactive worker node, Figure is the one direct child left active; Ring and Text are
// active too but sit under hidden parents.
Json Worker(int index)
{
    Json worker = Hidden(With(Node(std::to_string(index)), {{"type", "MarketWorkerView"},
                                                             {"Figure", "Figure"},
                                                             {"BoxListener", "Box"},
                                                             {"ShowEff", "ShowEff"},
                                                             {"Progress", "Progress"},
                                                             {"ProgressRenderer", "Progress/Ring"},
                                                             {"ItemParent", "Items"},
                                                             {"TaskPrice", "TaskPrice"},
                                                             {"TaskPriceTxt", "TaskPrice/Text"}}));
    Add(worker, Hidden(With(Node("Box"), {{"type", "GameMarket.BoxCollider2D"}})));
    Add(worker, Hidden(Node("ShowEff")));
    Add(worker, With(Node("Figure"), {{"type", "GameMarket.Skeleton"}}));
    Json progress = Hidden(Node("Progress", 0, 1.2f));
    Add(progress, With(Node("Ring"), {{"type", "GameMarket.Sprite"}}));
    Add(worker, std::move(progress));
    Json items = Hidden(Node("Items", 0, 1.0f));
    for (int t = 0; t < 4; ++t)
        Add(items, Hidden(Node(std::to_string(t))));
    Add(worker, std::move(items));
    Json price = Hidden(Node("TaskPrice", 0, 1.4f));
    Add(price, With(Node("Text"), {{"type", "Text"}}));
    Add(worker, std::move(price));
    return worker;
}

Json Consumer(int index)
{
    Json consumer = Hidden(With(Node(std::to_string(index)), {{"type", "MarketConsumerView"},
                                                               {"Figure", "Figure"},
                                                               {"Dialog", "Dialog"},
                                                               {"DialogBgRenderers", {"Dialog/Bg"}}}));
    // Child 0 is the shadow, sized by the unit style.
    Add(consumer, Node("Shadow"));
    Add(consumer, With(Node("Figure"), {{"type", "GameMarket.Skeleton"}}));
    Json dialog = Hidden(Node("Dialog", 0, 1.2f));
    Json icons = Node("Icons");
    for (int t = 0; t < 4; ++t)
        Add(icons, Hidden(Node(std::to_string(t))));
    Add(dialog, std::move(icons));
    // Icons was added before Bg, so it is child 0 of the dialog; Bg is found by its path.
    Add(dialog, With(Node("Bg"), {{"type", "GameMarket.Sprite"}}));
    Add(consumer, std::move(dialog));
    return consumer;
}

}  // namespace

std::string MarketSceneLayout()
{
    Json root = Node("GameMarket");
    // Background must come first: it is what makes Scene child 1 of the root.
    Add(root, Node("Background"));
    Json scene = With(Node("Scene"), {{"type", "GameMarketScene"},
                                      {"Camera", "Camera"},
                                      {"MarketDeskView", "Desk"},
                                      {"WorkbenchParent", "Workbenches"},
                                      {"WorkerParent", "Workers"},
                                      {"ConsumerParent", "Consumers"}});
    Add(scene, With(Node("Camera"), {{"type", "GameMarket.Camera"}}));
    Add(scene, Desk());
    Json benches = Node("Workbenches");
    for (int t = 0; t < 4; ++t)
        Add(benches, Workbench(t));
    Add(scene, std::move(benches));
    Json workers = Node("Workers");
    for (int i = 0; i < MarketWorkerViews; ++i)
        Add(workers, Worker(i));
    Add(scene, std::move(workers));
    Json consumers = Node("Consumers");
    for (int i = 0; i < MarketConsumerViews; ++i)
        Add(consumers, Consumer(i));
    Add(scene, std::move(consumers));
    Add(root, std::move(scene));
    // An indent of 1 puts each entry on its own line. Changing it alters the bytes, and
    // UpdatePlaceholders would then write the file again.
    return root.dump(1) + "\n";
}

}  // namespace Ostrand::Tools
