/*
 * Loads a skeleton asset for the graphic on the same node. The layout kind creates both components
 * and calls Load, which requests the text asset; its completion parses the data and gives it to
 * the graphic. m_Pending is true from the request until that completion, and m_Handle marks which
 * request is the current one.
 */
#include "ui/shell/SkeletonDataSource.h"

#include "platform/Asset.h"
#include "platform/AssetHandle.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/render/SkeletonData.h"
#include "platform/ui/LayoutJson.h"

namespace Ostrand::UI
{

using namespace Platform;

// The copy takes only the path. The handle stays with the source object, which releases it, and
// the copy loads nothing until its own Load is called.
SkeletonDataSource::SkeletonDataSource(const SkeletonDataSource& other) : Behaviour(other), m_Path(other.m_Path) {}

SkeletonDataSource::~SkeletonDataSource()
{
    if (m_Handle)
    {
        m_Handle->Release();
    }
}

void SkeletonDataSource::RegisterLayoutKind()
{
    LayoutJson::Register(
        "SkeletonGraphic",
        [](GameObject& node, const LayoutJson::Json& json, std::vector<LayoutJson::Link>&, std::string& error)
        {
            // The graphic is added before the load starts, because the completion looks for it on
            // this node. A layout without "skeletonData" gets a bare graphic and no data source.
            node.AddComponent<SkeletonGraphic>();
            if (!json.contains("skeletonData"))
            {
                return true;
            }
            if (!json["skeletonData"].is_string())
            {
                error = "\"skeletonData\" must be an asset path";
                return false;
            }
            node.AddComponent<SkeletonDataSource>().Load(json["skeletonData"].get<std::string>());
            return true;
        });
}

void SkeletonDataSource::Load(std::string path)
{
    m_Path = std::move(path);
    if (m_Handle)
    {
        m_Handle->Release();
        m_Handle.reset();
    }
    AssetPackageSystem* system = AssetPackageSystem::Current();
    AssetPackage* package = system ? system->DefaultPackage() : nullptr;
    if (package == nullptr)
    {
        m_Pending = false;
        Log::Error("SkeletonGraphic: no asset package to load " + m_Path + " from");
        return;
    }
    // Set before the callback is attached, so a completion that runs at once still has the last
    // word.
    m_Pending = true;
    m_Handle = package->LoadAssetAsync<TextAsset>(m_Path);
    // The callback may outlive this component, so it holds an object reference that it tests. The
    // raw handle pointer serves to tell loads apart and keeps the handle from owning itself
    // through its callback.
    ObjectRef<SkeletonDataSource> self(this);
    AssetHandle* handle = m_Handle.get();
    m_Handle->AddCompleted(
        [self, handle](AsyncOperationBase&)
        {
            SkeletonDataSource* source = self.Get();
            // A second Load replaces m_Handle, so a late completion of the first one stops here
            // and cannot overwrite the newer skeleton.
            if (source == nullptr || source->m_Handle.get() != handle)
            {
                return;
            }
            // Cleared before the result is judged, so a failed load also ends the wait.
            source->m_Pending = false;
            std::string error;
            auto text = handle->GetAsset<TextAsset>();
            auto data = text ? SkeletonData::FromAsset(text, source->m_Path, &error) : nullptr;
            SkeletonGraphic* graphic = source->GetGameObject().GetComponent<SkeletonGraphic>();
            if (data == nullptr || graphic == nullptr)
            {
                Log::Error("SkeletonGraphic: cannot show " + source->m_Path + (error.empty() ? "" : ": " + error));
                return;
            }
            graphic->SetSkeletonData(std::move(data));
        });
}

}  // namespace Ostrand::UI
