/*
 * Holds the pose of one skeleton: a list of slots built from the data, each showing an attachment
 * or nothing. The constructor and Reset fill the slots in the data's order and then apply the
 * setup pose, which relies on slot i here matching slot i there. Attachments looked up by name go
 * through GetAttachment, and slots receive copies, so changing a slot's attachment leaves the
 * shared data alone.
 */
#include "platform/render/Skeleton.h"

namespace Ostrand::Platform
{

Skeleton::Skeleton(SkeletonDataHandle skeletonData) : m_Data(std::move(skeletonData))
{
    if (m_Data)
    {
        for (const auto& slot : m_Data->Slots)
        {
            m_Slots.push_back({slot.Name, std::nullopt});
        }
    }
    // Not SetToSetupPose, so the count of setup poses starts at 0.
    ApplySetupPose();
}

void Skeleton::Reset(SkeletonDataHandle data)
{
    m_Data = std::move(data);
    m_Skin.clear();
    m_SetupPoses = 0;
    ScaleX = 1;
    ScaleY = 1;
    Tint = Color::White();
    const std::size_t count = m_Data ? m_Data->Slots.size() : 0;
    m_Slots.resize(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        // Only the name is renewed here. A slot that was kept still holds its attachment from the
        // former data until ApplySetupPose replaces or clears it.
        m_Slots[i].Name = m_Data->Slots[i].Name;
    }
    ApplySetupPose();
}

bool Skeleton::SetSkin(std::string_view name)
{
    if (!m_Data || !m_Data->FindSkin(name))
    {
        return false;
    }
    // The slots keep what they show. The new skin takes effect at the next lookup, for example in
    // SetToSetupPose.
    m_Skin = name;
    return true;
}

const SkeletonAttachment* Skeleton::GetAttachment(std::string_view slot, std::string_view name) const
{
    if (!m_Data)
    {
        return nullptr;
    }
    if (const SkeletonSkin* current = m_Data->FindSkin(m_Skin))
    {
        if (const SkeletonAttachment* found = current->Find(slot, name))
        {
            return found;
        }
    }
    const SkeletonSkin* shared = m_Data->FindSkin(SkeletonData::DefaultSkinName);
    return shared ? shared->Find(slot, name) : nullptr;
}

void Skeleton::SetToSetupPose()
{
    ++m_SetupPoses;
    ApplySetupPose();
}

void Skeleton::ApplySetupPose()
{
    if (!m_Data)
    {
        return;
    }
    for (std::size_t i = 0; i < m_Slots.size() && i < m_Data->Slots.size(); ++i)
    {
        const std::string& setup = m_Data->Slots[i].SetupAttachment;
        const SkeletonAttachment* attachment =
            setup.empty() ? nullptr : GetAttachment(m_Slots[i].Name, setup);
        // A slot without a setup attachment, or whose attachment neither skin offers, ends up
        // empty rather than keeping its last one.
        if (attachment == nullptr)
        {
            m_Slots[i].Attachment.reset();
        }
        else if (m_Slots[i].Attachment != *attachment)
        {
            // Reached only when the slot shows something else, which spares a copy for slots
            // already in their setup pose.
            m_Slots[i].Attachment = *attachment;
        }
    }
}

SkeletonSlot* Skeleton::FindSlot(std::string_view name)
{
    for (auto& slot : m_Slots)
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
    // Taken as given, without a lookup in the skins; nullopt empties the slot.
    target->Attachment = std::move(attachment);
    return true;
}

}  // namespace Ostrand::Platform
