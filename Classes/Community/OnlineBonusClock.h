#pragma once

#include <cstdint>
#include <string>

/// The rules of the town's two count-downs, apart from the labels that show them: the online bonus's chain of
/// stages and the lucky dial's daily refill.
namespace OnlineBonusClock {

/// The bonus kind of the online-bonus claim.
inline constexpr uint32_t kBonusKind = 1100;
/// The preview of stage n lists the outputs of exchange n + this.
inline constexpr int kPreviewExchangeBase = 3045;
inline constexpr int kLastStage = 7;
inline constexpr int kDay = 86400;
inline constexpr int kLastDialKind = 4;
/// What a count that ran out long ago is set to once it turned claimable, so that it stays put.
inline constexpr int kClaimable = -1000;

/// Seconds stage 2 to 7 needs; 0 for any other stage.
int stageWait(int stage);

/// Seconds left: the stage started `offset` seconds after the login.
int remaining(uint32_t offset, uint32_t loginClock, int64_t now, int wait);

/// The dial's next refill number: 1 to 4, round again.
uint32_t nextDialKind(uint32_t kind);

/// The dial's seconds to its next refill. Each refill time that has passed moves the kind on once and the refill a
/// day later, kept in `secondsAtLogin`, so that however often this is asked a day moves the kind on only once.
int dialRemaining(uint32_t& kind, uint32_t& secondsAtLogin, uint32_t loginClock, int64_t now);

/// "hh:mm:ss".
std::string hms(int seconds);
/// "倒计时: hh:mm:ss", as a screen other than the town shows the dial's wait.
std::string countdown(int seconds);

enum class Tick { kNothing, kCounted, kTurnsClaimable };

/// One second of the online bonus: a count at or below 0 turns claimable once, a positive one counts down.
Tick tick(int& remaining);

struct Stage {
    uint32_t offset = 0;
    uint32_t stage = 0;
    uint32_t wait = 0;
};

/// A stage was claimed at `now`: the next one counts from the claim; after the last there is none.
void claim(Stage& stage, uint32_t loginClock, int64_t now);

} // namespace OnlineBonusClock
