#pragma once

namespace Ostrand::Battle
{

// The battle loop's two clocks: the scaled time gathered since Init (PassTime) and the step time run
// since Init (NextTime, when the next step is due). Single-precision sums of 1/60 s frames drift
// apart at once when the speed-up or power saving makes a frame's time differ from its steps' time
// (a frame of two steps now runs one, now three), and past 2^19 s adding a step changes nothing, so
// the loop never ends. Both are kept in double precision, where the sums of single-precision frame
// and step lengths are exact, and move back together by the step time run once it passes RebaseAt,
// so they stay exact: every frame runs the steps exact arithmetic gives, however long the battle.
class BattleLogicClock
{
public:
    static constexpr double RebaseAt = 4096.0;

    double PassTime = 0.0;
    double NextTime = 0.0;

    void Reset()
    {
        PassTime = 0.0;
        NextTime = 0.0;
    }

    // One frame of `scaled` battle time: runs the steps it makes due, each of `stepLength`.
    // runStep(stepLength) runs one and answers whether another may follow in this frame; a step may
    // Reset the clocks (a new battle), which ends the frame's steps. Answers the steps run.
    template <class RunStep>
    int Frame(float scaled, float stepLength, RunStep&& runStep)
    {
        PassTime += static_cast<double>(scaled);
        int steps = 0;
        while (NextTime <= PassTime)
        {
            ++steps;
            const bool more = runStep(stepLength);
            NextTime += static_cast<double>(stepLength);
            if (PassTime < NextTime || !more)
            {
                break;
            }
        }
        Rebase();
        return steps;
    }

    // Both back by the whole steps run; their difference, the time owed, stays as it was.
    void Rebase()
    {
        if (NextTime >= RebaseAt)
        {
            PassTime -= NextTime;
            NextTime = 0.0;
        }
    }
};

}  // namespace Ostrand::Battle
