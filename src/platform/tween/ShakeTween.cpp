/*
 * Precomputes a list of random offsets when the shake starts, then plays it back by interpolating
 * between neighbouring offsets. Prepare draws the list once the start value is known, and At only
 * reads it, so a given progress shows the same value until Prepare runs again.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Ostrand::Platform
{

ShakeTween::ShakeTween(Getter getter, Setter setter, double duration, Vector3 strength, float vibrato,
                       float randomness, bool fadeOut, std::function<double()> random)
    : ShapeTween(std::move(getter), std::move(setter), duration),
      m_Strength(strength),
      m_Vibrato(std::isfinite(vibrato) ? std::max(vibrato, 0.0f) : 0.0f),
      m_Randomness(std::isfinite(randomness) ? std::clamp(randomness, 0.0f, 180.0f) : 0.0f),
      m_FadeOut(fadeOut),
      m_Random(std::move(random))
{
}

void ShakeTween::Prepare()
{
    // At least one jolt and a return, at most one jolt per millisecond.
    const double wanted = std::round(Duration() * m_Vibrato);
    // For 0.5 s at vibrato 10, wanted is 5 and count 6: five jolts plus the closing zero.
    const int count = static_cast<int>(std::clamp(wanted, 1.0, std::max(1.0, Duration() * 1000.0))) + 1;
    auto draw = [this] { return m_Random ? std::clamp(m_Random(), 0.0, 1.0) : 0.5; };
    m_Offsets.clear();
    double angle = draw() * 360.0;
    for (int i = 1; i < count; ++i)
    {
        if (i > 1)
        {
            angle += 180.0 + (draw() * 2.0 - 1.0) * m_Randomness;
        }
        const double radians = angle * std::numbers::pi / 180.0;
        // With five jolts the fading sizes are 1, 0.8, 0.6, 0.4 and 0.2.
        const float size =
            m_FadeOut ? static_cast<float>(1.0 - static_cast<double>(i - 1) / (count - 1)) : 1.0f;
        m_Offsets.push_back({m_Strength.x * static_cast<float>(std::cos(radians)) * size,
                             m_Strength.y * static_cast<float>(std::sin(radians)) * size,
                             m_Strength.z * static_cast<float>(draw() * 2.0 - 1.0) * size});
    }
    m_Offsets.push_back(Vector3::Zero());
}

Vector3 ShakeTween::At(double u) const
{
    // Easing may overshoot, so progress outside 0 to 1 rests on the start value.
    if (m_Offsets.empty() || u <= 0 || u >= 1)
    {
        return StartValue();
    }
    // With 6 offsets, u = 0.25 gives 1.5: halfway from offset 0 to offset 1.
    const double scaled = u * static_cast<double>(m_Offsets.size());
    const auto index = static_cast<std::size_t>(scaled);
    const float within = static_cast<float>(scaled - static_cast<double>(index));
    const Vector3 from = index == 0 ? Vector3::Zero() : m_Offsets[index - 1];
    // Rounding can lift the product to the list size for u just below 1, hence the cap.
    const Vector3 to = m_Offsets[std::min(index, m_Offsets.size() - 1)];
    return StartValue() + Vector3::Lerp(from, to, within);
}

}  // namespace Ostrand::Platform
