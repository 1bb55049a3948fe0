/*
 * Keeps a scrolling list filled with just the cells its viewport shows. An offset that changes
 * passes through SetOffset to Changed, which calls UpdateCells to work out the visible item range,
 * keep the cells still inside it, give back the rest and take new ones for the gaps. Slot i of
 * m_Cells shows item m_First + i, so the two must change together; a slot stays null while the
 * source has no cell, and Update asks again. Positions rest on m_CellSize, which is 0 until a
 * first cell has been measured.
 */
#include "platform/ui/LoopScrollRect.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/LayoutElement.h"

#include <algorithm>
#include <cmath>

namespace Ostrand::Platform
{

namespace
{

float AxisOf(Vector2 v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

}  // namespace

LoopScrollRect::LoopScrollRect()
{
    RequestUpdates();
    // Matches the default m_Direction, which is vertical.
    SetHorizontal(false);
}

// A running scroll, a pending start and the update flags are not carried over. The copied m_Cells
// still point at the source list's cells until OnCloned remaps them.
LoopScrollRect::LoopScrollRect(const LoopScrollRect& other)
    : ScrollRect(other),
      m_Direction(other.m_Direction),
      m_Spacing(other.m_Spacing),
      m_PrefabSource(other.m_PrefabSource),
      m_DataSource(other.m_DataSource),
      m_TotalCount(other.m_TotalCount),
      m_CellSize(other.m_CellSize),
      m_First(other.m_First),
      m_Cells(other.m_Cells)
{
}

void LoopScrollRect::SetDirection(Direction direction)
{
    m_Direction = direction;
    SetHorizontal(direction == Direction::Horizontal);
    SetVertical(direction == Direction::Vertical);
}

float LoopScrollRect::Offset() const
{
    const RectTransform* content = Content();
    if (content == nullptr)
        return 0;
    // Scrolling forward moves the content up (+y) or left (-x), so the horizontal sign is flipped
    // to make both offsets grow from 0.
    return m_Direction == Direction::Vertical ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
}

float LoopScrollRect::MaxOffset() const
{
    const RectTransform* content = Content();
    const RectTransform* view = Viewport();
    if (content == nullptr || view == nullptr)
        return 0;
    return std::max(0.0f, AxisOf(content->Size(), Axis()) - AxisOf(view->Size(), Axis()));
}

void LoopScrollRect::SetOffset(float offset)
{
    RectTransform* content = Content();
    if (content == nullptr)
        return;
    offset = std::clamp(offset, 0.0f, MaxOffset());
    Vector2 p = content->AnchoredPosition();
    if (m_Direction == Direction::Vertical)
        p.y = offset;
    else
        p.x = -offset;
    // An unchanged position stops here, without a Changed call and the cell update it brings.
    if (p == content->AnchoredPosition())
        return;
    content->SetAnchoredPosition(p);
    Changed();
}

void LoopScrollRect::UpdateContentSize()
{
    RectTransform* content = Content();
    if (content == nullptr)
        return;
    // The last item has no spacing after it: 5 items of 40 with spacing 10 give 5 * 50 - 10 = 240.
    const float length = m_TotalCount > 0 ? float(m_TotalCount) * Stride() - m_Spacing : 0;
    Vector2 anchorMin = content->AnchorMin(), anchorMax = content->AnchorMax(), pivot = content->Pivot();
    Vector2 size = content->SizeDelta();
    if (m_Direction == Direction::Vertical)
    {
        // Pinned to the top edge, the content grows downwards and its anchored y is the scroll
        // offset itself.
        anchorMin.y = anchorMax.y = pivot.y = 1;
        size.y = length;
    }
    else
    {
        anchorMin.x = anchorMax.x = pivot.x = 0;
        size.x = length;
    }
    content->SetAnchorMin(anchorMin);
    content->SetAnchorMax(anchorMax);
    content->SetPivot(pivot);
    content->SetSizeDelta(size);
}

void LoopScrollRect::Place(Transform& cell, int index)
{
    RectTransform* rect = cell.GetGameObject().GetRectTransform();
    const float start = float(index) * Stride();
    if (rect == nullptr)
    {
        cell.SetLocalPosition(m_Direction == Direction::Vertical ? Vector3{0, -start, 0} : Vector3{start, 0, 0});
        return;
    }
    const Vector2 size = rect->Size(), pivot = rect->Pivot();
    if (m_Direction == Direction::Vertical)
    {
        rect->SetAnchorMin({0.5f, 1});
        rect->SetAnchorMax({0.5f, 1});
        // Offsets by the cell's own pivot so its top edge lands at -start. Item 2 at stride 50,
        // height 40 and pivot 0.5 gets y = -100 - 20 = -120.
        rect->SetAnchoredPosition({(pivot.x - 0.5f) * size.x, -start - size.y * (1 - pivot.y)});
    }
    else
    {
        rect->SetAnchorMin({0, 0.5f});
        rect->SetAnchorMax({0, 0.5f});
        rect->SetAnchoredPosition({start + size.x * pivot.x, (pivot.y - 0.5f) * size.y});
    }
}

Transform* LoopScrollRect::Take(int index)
{
    if (m_PrefabSource == nullptr || Content() == nullptr)
        return nullptr;
    Transform* cell = m_PrefabSource->GetObject(index);
    if (cell == nullptr)
        return nullptr;
    cell->SetParent(Content(), false);
    // Measured only while unset. An enabled LayoutElement's positive preferred size wins over the
    // rect, and 1 stands in when neither gives a size, since Stride is a divisor.
    if (m_CellSize <= 0)
    {
        float size = 0;
        if (const RectTransform* rect = cell->GetGameObject().GetRectTransform())
            size = AxisOf(rect->Size(), Axis());
        if (const auto* le = cell->GetGameObject().GetComponent<LayoutElement>(); le && le->Enabled())
        {
            const float preferred = Axis() == 0 ? le->PreferredWidth : le->PreferredHeight;
            if (preferred > 0)
                size = preferred;
        }
        m_CellSize = size > 0 ? size : 1;
    }
    Place(*cell, index);
    if (m_DataSource)
        m_DataSource->ProvideData(*cell, index);
    return cell;
}

void LoopScrollRect::GiveBack(Transform& cell)
{
    if (m_PrefabSource)
        m_PrefabSource->ReturnObject(cell);
}

void LoopScrollRect::ReturnAll()
{
    // The list is emptied before the source is called, so a call back into this object does not
    // meet cells already being returned.
    std::vector<Transform*> cells = std::move(m_Cells);
    m_Cells.clear();
    for (Transform* cell : cells)
        if (cell)
            GiveBack(*cell);
}

void LoopScrollRect::UpdateCells()
{
    // SetOffset below calls Changed, which leads back here; the flag stops that nested pass.
    if (m_Updating)
        return;
    m_Updating = true;
    if (m_TotalCount == 0 || Content() == nullptr)
    {
        ReturnAll();
        m_First = 0;
        UpdateContentSize();
        m_Updating = false;
        return;
    }
    if (m_CellSize <= 0)
    {
        // The first cell tells the size; it is placed again below with the others.
        const int probe = std::clamp(m_First, 0, m_TotalCount - 1);
        Transform* cell = Take(probe);
        if (cell == nullptr)
        {
            m_Updating = false;
            return;
        }
        ReturnAll();
        m_Cells = {cell};
        m_First = probe;
    }
    UpdateContentSize();
    // Waits until the stride and content length are known, because SetOffset clamps against them.
    // If the probe above fails, the start stays pending for the next try.
    if (m_PendingStart >= 0)
    {
        SetOffset(float(m_PendingStart) * Stride());
        m_PendingStart = -1;
    }
    SetOffset(Offset());  // clamped into the new size

    const float view = AxisOf(Viewport()->Size(), Axis());
    const float offset = Offset();
    const int first = std::clamp(int(std::floor(offset / Stride())), 0, m_TotalCount - 1);
    // The small subtraction leaves out an item that starts exactly at the view's end: stride 50,
    // offset 100 and view 200 give items 2 to 5, not 6.
    const int last = std::clamp(int(std::floor((offset + std::max(view, 0.0f) - 1e-3f) / Stride())), first,
                                m_TotalCount - 1);
    std::vector<Transform*> cells(size_t(last - first + 1), nullptr);
    std::vector<Transform*> spare;
    for (size_t i = 0; i < m_Cells.size(); ++i)
    {
        const int index = m_First + int(i);
        if (m_Cells[i] == nullptr)
            continue;
        if (index >= first && index <= last)
        {
            cells[size_t(index - first)] = m_Cells[i];
            Place(*m_Cells[i], index);
            // Kept cells are filled again only on a refresh; newly taken ones are filled in Take.
            if (m_Refresh && m_DataSource)
                m_DataSource->ProvideData(*m_Cells[i], index);
        }
        else
        {
            spare.push_back(m_Cells[i]);
        }
    }
    m_Cells.clear();
    // Returned before new cells are taken, so the source can hand the same ones out again.
    for (Transform* cell : spare)
        GiveBack(*cell);
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i] == nullptr)
            cells[i] = Take(first + int(i));
    m_First = first;
    m_Cells = std::move(cells);
    m_Refresh = false;
    m_Updating = false;
}

// A start near the end is clamped by SetOffset, so the view then ends at the last item.
void LoopScrollRect::RefillCells(int startItem)
{
    ReturnAll();
    m_First = std::max(startItem, 0);
    m_PendingStart = m_First;
    UpdateCells();
}

void LoopScrollRect::RefreshCells()
{
    m_Refresh = true;
    UpdateCells();
    // UpdateCells can return early without clearing the flag, which would make a later scroll
    // refill kept cells.
    m_Refresh = false;
}

void LoopScrollRect::ClearCells()
{
    ReturnAll();
    m_TotalCount = 0;
    m_First = 0;
    UpdateContentSize();
    SetOffset(0);
}

void LoopScrollRect::ScrollToCell(int index, float duration, std::function<void()> onComplete)
{
    // The target needs the stride, so an unmeasured list takes its first cell now.
    if (m_CellSize <= 0)
        UpdateCells();
    const float target = std::clamp(float(std::max(index, 0)) * Stride(), 0.0f, MaxOffset());
    if (duration <= 0)
    {
        m_ScrollDuration = -1;
        SetOffset(target);
        if (onComplete)
            onComplete();
        return;
    }
    m_ScrollFrom = Offset();
    m_ScrollTo = target;
    m_ScrollElapsed = 0;
    m_ScrollDuration = duration;
    m_OnScrolled = std::move(onComplete);
}

Transform* LoopScrollRect::CellOf(int index) const
{
    const int i = index - m_First;
    return i >= 0 && size_t(i) < m_Cells.size() ? m_Cells[size_t(i)] : nullptr;
}

void LoopScrollRect::Changed()
{
    UpdateCells();
    ScrollRect::Changed();
}

void LoopScrollRect::Update()
{
    if (m_ScrollDuration >= 0)
    {
        m_ScrollElapsed += float(Time::UnscaledDeltaTime());
        const float t = std::min(1.0f, m_ScrollElapsed / m_ScrollDuration);
        SetOffset(m_ScrollFrom + (m_ScrollTo - m_ScrollFrom) * t);
        if (t >= 1)
        {
            m_ScrollDuration = -1;
            // The state is reset and the callback moved out first, so the callback can start
            // another ScrollToCell without it being wiped afterwards.
            auto done = std::move(m_OnScrolled);
            m_OnScrolled = nullptr;
            if (done)
                done();
        }
    }
    // Cells a source could not give yet are asked for again.
    if (std::find(m_Cells.begin(), m_Cells.end(), nullptr) != m_Cells.end() || (m_TotalCount > 0 && m_Cells.empty()))
        UpdateCells();
}

void LoopScrollRect::OnDestroy()
{
    // Drops the pointers only; the cells are not handed to the source.
    m_Cells.clear();
}

void LoopScrollRect::OnCloned(const CloneMap& map)
{
    ScrollRect::OnCloned(map);
    for (Transform*& cell : m_Cells)
        cell = map.Remap(cell);
}

}  // namespace Ostrand::Platform
