#pragma once

namespace engine {
class Object;
}

/// What the scene flow asks of the stage-sweep panel, which lives inside the stage-select panel.
class SweepPanel {
public:
    virtual ~SweepPanel() = default;

    /// The stage to sweep.
    virtual void setMissionID(int missionId) = 0;
    /// One round's result: the payload of the rounds-battle reply's notification.
    virtual void getRoundsBattle(engine::Object* sweepReply) = 0;
    /// The rounds that the stage panel proposes, from the current task's goal; 0 proposes none.
    virtual void setRaidCount(int count) = 0;
};
