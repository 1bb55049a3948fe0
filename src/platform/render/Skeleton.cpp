#include "platform/render/Skeleton.h"

namespace Ostrand::Platform
{

Skeleton::Skeleton(SkeletonDataHandle skeletonData) : data(std::move(skeletonData))
{
    if (data)
    {
        for (const auto& slot : data->Slots)
        {
            slots.push_back({slot.Name, std::nullopt});
        }
    }
    ApplySetupPose();
}

bool Skeleton::SetSkin(std::string_view name)
{
    if (!data || !data->FindSkin(name))
    {
        return false;
    }
    skin = name;
    return true;
}

const SkeletonAttachment* Skeleton::GetAttachment(std::string_view slot, std::string_view name) const
{
    if (!data)
    {
        return nullptr;
    }
    if (const SkeletonSkin* current = data->FindSkin(skin))
    {
        if (const SkeletonAttachment* found = current->Find(slot, name))
        {
            return found;
        }
    }
    const SkeletonSkin* shared = data->FindSkin(SkeletonData::DefaultSkinName);
    return shared ? shared->Find(slot, name) : nullptr;
}

void Skeleton::SetToSetupPose()
{
    ++setupPoses;
    ApplySetupPose();
}

void Skeleton::ApplySetupPose()
{
    if (!data)
    {
        return;
    }
    for (std::size_t i = 0; i < slots.size() && i < data->Slots.size(); ++i)
    {
        const std::string& setup = data->Slots[i].SetupAttachment;
        const SkeletonAttachment* attachment = setup.empty() ? nullptr : GetAttachment(slots[i].Name, setup);
        slots[i].Attachment = attachment ? std::optional(*attachment) : std::nullopt;
    }
}

SkeletonSlot* Skeleton::FindSlot(std::string_view name)
{
    for (auto& slot : slots)
    {
        if (slot.Name == name)
        {
            return &slot;
        }
    }
    return nullptr;
}

const SkeletonSlot* Skeleton::FindSlot(std::string_view name) const
{
    return const_cast<Skeleton*>(this)->FindSlot(name);
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view name)
{
    SkeletonSlot* target = FindSlot(slot);
    if (!target)
    {
        return false;
    }
    if (name.empty())
    {
        target->Attachment.reset();
        return true;
    }
    const SkeletonAttachment* attachment = GetAttachment(slot, name);
    if (!attachment)
    {
        return false;
    }
    target->Attachment = *attachment;
    return true;
}

bool Skeleton::SetAttachment(std::string_view slot, std::optional<SkeletonAttachment> attachment)
{
    SkeletonSlot* target = FindSlot(slot);
    if (!target)
    {
        return false;
    }
    target->Attachment = std::move(attachment);
    return true;
}

}  // namespace Ostrand::Platform
