#pragma once

#include "platform/Color.h"
#include "platform/render/SkeletonData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrand::Platform
{

// One slot of a posed skeleton and what it shows now.
struct SkeletonSlot
{
    std::string Name;
    std::optional<SkeletonAttachment> Attachment;
};

// The pose state of one skeleton instance: skin, the attachment of each slot, scale and colour.
// Without data it has no slots and every lookup fails softly.
class Skeleton
{
public:
    Skeleton() = default;
    explicit Skeleton(SkeletonDataHandle data);

    const SkeletonDataHandle& Data() const { return m_Data; }
    // The same as a new skeleton of this data, keeping the storage of the slots.
    void Reset(SkeletonDataHandle data);

    // Selects a skin by name; false (and nothing changes) when the data has no such skin.
    bool SetSkin(std::string_view name);
    const std::string& SkinName() const { return m_Skin; }

    // Every slot back to its setup attachment, as the current skin (then "default") offers it.
    // A new skeleton starts in its setup pose.
    void SetToSetupPose();
    // How often SetToSetupPose was called.
    int SetupPoseCount() const { return m_SetupPoses; }

    SkeletonSlot* FindSlot(std::string_view name);
    const SkeletonSlot* FindSlot(std::string_view name) const;
    const std::vector<SkeletonSlot>& Slots() const { return m_Slots; }

    // The attachment of that name the current skin (then "default") offers for the slot.
    const SkeletonAttachment* GetAttachment(std::string_view slot, std::string_view name) const;
    // Shows the named attachment in the slot; an empty name clears it. False when the slot or
    // the attachment is unknown (the slot keeps what it showed).
    bool SetAttachment(std::string_view slot, std::string_view name);
    // Puts a given attachment (for example a remapped copy) into the slot; false without the slot.
    bool SetAttachment(std::string_view slot, std::optional<SkeletonAttachment> attachment);

    float ScaleX = 1;
    float ScaleY = 1;
    Color Tint = Color::White();  // its alpha fades the whole skeleton

private:
    void ApplySetupPose();

    SkeletonDataHandle m_Data;
    std::string m_Skin;
    std::vector<SkeletonSlot> m_Slots;
    int m_SetupPoses = 0;
};

}  // namespace Ostrand::Platform
