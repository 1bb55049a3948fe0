#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace Ostrand::App
{

// Stands in for the player of a headless run: it reads out every message box and confirm dialog
// the game shows and presses its button after a moment, as a player who can only go on would.
class HeadlessPlayer
{
public:
    using Say = std::function<void(const std::string& line)>;

    HeadlessPlayer(double answerDelaySeconds, Say say);

    // Looks at the screen once; call after each frame with the game time of that frame.
    void Look(double now);
    // Something on screen waits for the player.
    bool IsWaiting() const { return m_WaitingSince >= 0; }

private:
    // The text of what waits for the player now, and its button; none when nothing waits.
    bool FindWaiting(std::string& what, std::function<void()>& press) const;

    double m_Delay;
    Say m_Say;
    double m_WaitingSince = -1;
    std::string m_WaitingFor;
};

}  // namespace Ostrand::App
