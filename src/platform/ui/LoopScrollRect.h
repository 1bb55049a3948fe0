#pragma once

#include "platform/ui/ScrollRect.h"

#include <functional>
#include <vector>

namespace Ostrand::Platform
{

// Where a recycled list takes its cells from and gives them back (usually an object pool).
class ILoopScrollPrefabSource
{
public:
    virtual ~ILoopScrollPrefabSource() = default;
    // A cell for item `index`; null when none can be had yet (the list tries again later).
    virtual Transform* GetObject(int index) = 0;
    virtual void ReturnObject(Transform& cell) = 0;
};

// Fills a cell with item `index`.
class ILoopScrollDataSource
{
public:
    virtual ~ILoopScrollDataSource() = default;
    virtual void ProvideData(Transform& cell, int index) = 0;
};

// A scroll list of TotalCount equal-sized items that keeps cells only for the items in view:
// items scrolled out give their cells back to the cell source, items scrolled in take one and are
// filled by the data source. Items stack from the top (vertical) or the left (horizontal) with
// Spacing between them; the cell size is the first cell's size along the list. How many items are
// in view follows from the viewport's size.
class LoopScrollRect : public ScrollRect
{
    OSTRAND_COMPONENT(LoopScrollRect)
public:
    enum class Direction
    {
        Vertical,
        Horizontal,
    };

    LoopScrollRect();
    LoopScrollRect(const LoopScrollRect& other);

    Direction ListDirection() const { return m_Direction; }
    void SetDirection(Direction direction);
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { m_Spacing = spacing; }
    ILoopScrollPrefabSource* PrefabSource() const { return m_PrefabSource; }
    void SetPrefabSource(ILoopScrollPrefabSource* source) { m_PrefabSource = source; }
    ILoopScrollDataSource* DataSource() const { return m_DataSource; }
    void SetDataSource(ILoopScrollDataSource* source) { m_DataSource = source; }

    int TotalCount() const { return m_TotalCount; }
    // Takes effect with the next refill or refresh.
    void SetTotalCount(int count) { m_TotalCount = count < 0 ? 0 : count; }

    // Gives every cell back and fills from item `startItem` (at the start of the view).
    void RefillCells(int startItem = 0);
    // Fills the cells in view again, in place, keeping the scroll position (clamped when the count
    // shrank).
    void RefreshCells();
    // Gives every cell back; the count becomes 0.
    void ClearCells();
    // Brings item `index` to the start of the view (as far as the list can scroll), at once when
    // `duration` is 0, else moving linearly over `duration` seconds of unscaled time;
    // `onComplete` runs when it arrives.
    void ScrollToCell(int index, float duration = 0, std::function<void()> onComplete = {});
    bool IsScrollingToCell() const { return m_ScrollDuration >= 0; }

    // The items in view, first to last, and their cells.
    int FirstItem() const { return m_First; }
    const std::vector<Transform*>& Cells() const { return m_Cells; }
    // The cell showing item `index`, or null when it is not in view.
    Transform* CellOf(int index) const;

    void Update() override;
    void OnDestroy() override;
    void OnCloned(const CloneMap& map) override;

protected:
    void Changed() override;

private:
    int Axis() const { return m_Direction == Direction::Vertical ? 1 : 0; }
    float Stride() const { return m_CellSize + m_Spacing; }
    // The content's scroll offset along the list (how far the start has moved out of view).
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;
    void UpdateContentSize();
    void Place(Transform& cell, int index);
    void UpdateCells();
    Transform* Take(int index);
    void GiveBack(Transform& cell);
    void ReturnAll();

    Direction m_Direction = Direction::Vertical;
    float m_Spacing = 0;
    ILoopScrollPrefabSource* m_PrefabSource = nullptr;
    ILoopScrollDataSource* m_DataSource = nullptr;
    int m_TotalCount = 0;
    float m_CellSize = 0;
    int m_First = 0;
    std::vector<Transform*> m_Cells;
    bool m_Updating = false;
    bool m_Refresh = false;   // fill kept cells again in this update
    int m_PendingStart = -1;  // item to bring to the view's start once the cell size is known
    float m_ScrollFrom = 0, m_ScrollTo = 0, m_ScrollElapsed = 0, m_ScrollDuration = -1;
    std::function<void()> m_OnScrolled;
};

}  // namespace Ostrand::Platform
