#pragma once

#include <cstddef>
#include <cstdint>

struct MissionConf_t;

/// Where the battle stands in its mission's stages and waves, and the rules that move it on. Free of drawing.
struct StageProgress {
    size_t stage = 0;
    size_t group = 0;
    /// The next entry of the current group.
    uint16_t entry = 0;
    /// The hero has passed the stage's born position (its start minus its length).
    bool reached = false;
    /// The hero has passed the stage's start.
    bool started = false;
    /// The placed entries of the stage exist.
    bool placed = false;
    /// The placed monsters have been woken.
    bool awake = false;
};

class StageRules {
public:
    /// What the spawner does this frame.
    enum class Step {
        None,
        /// Bring the next entry of the current group.
        SpawnEntry,
        /// Bring back a follower from the respawn queue.
        Respawn,
        /// Move on to the next group of the stage.
        NextGroup,
        /// Move on to the next stage.
        NextStage,
    };

    /// The next step for the mission; `normalAlive` counts the living normal monsters, `heroScreenX` is the
    /// hero's x on the screen.
    static Step judgeCreateMonster(const MissionConf_t& mission, const StageProgress& progress, int normalAlive,
                                   float heroScreenX, float screenWidth);
    /// The world x of an entry placed at the first stage's start, for a random value `jitter` of 0 to 49.
    static float firstStagePlacedX(const MissionConf_t& mission, float screenWidth, int jitter);
    /// Frames until the next spawn, for a random value `jitter` of 0 to 4.
    static int spawnDelay(float refreshTime, int jitter);
    /// Whether the stage at `progress` exists in the mission.
    static bool hasStage(const MissionConf_t& mission, const StageProgress& progress);
};
