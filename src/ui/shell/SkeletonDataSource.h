#pragma once

// The skeleton a layout gives a skeletal graphic: a layout names the data's asset path, and the data
// is loaded from the default package and handed to the graphic on the same node. A window that plays
// it waits while the load is under way.

#include <memory>
#include <string>

#include "platform/Component.h"

namespace Ostrand::Platform
{
class AssetHandle;
}

namespace Ostrand::UI
{

class SkeletonDataSource final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(SkeletonDataSource)
public:
    SkeletonDataSource() = default;
    SkeletonDataSource(const SkeletonDataSource& other);
    ~SkeletonDataSource() override;

    // Layout kind "SkeletonGraphic" with an optional "skeletonData" asset path.
    static void RegisterLayoutKind();

    // Starts loading `path` into the graphic on this node; logged when it cannot.
    void Load(std::string path);
    const std::string& Path() const { return m_Path; }
    bool Pending() const { return m_Pending; }

private:
    std::string m_Path;
    bool m_Pending = false;
    std::shared_ptr<Platform::AssetHandle> m_Handle;
};

}  // namespace Ostrand::UI
