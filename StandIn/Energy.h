#pragma once

#include "StandIn/Roles.h"

#include <cstdint>

/// Energy that comes back with time: one point every few minutes of the server's clock, up to full. The roles'
/// saves apply it as they load and save a role, so every command sees the energy of the moment.
namespace energy {

inline constexpr uint32_t kFull = 200;
inline constexpr int64_t kSecondsPerPoint = 360;

/// Brings the role's energy up to `now`: a point for each interval passed since the next one fell due, never past
/// full. A role below full without a time (a save from before it was kept) starts counting at `now`.
void recover(Roles::Role& role, int64_t now);
/// The time at which the next point falls due, as the role's saves keep it: none while full, and the count starts
/// when energy drops below full.
int64_t dueToKeep(const Roles::Role& role, int64_t now);
/// The seconds until the next point. A full role is given a whole interval, so that the client's timer goes on
/// running and asks again once energy has been spent.
uint32_t secondsLeft(const Roles::Role& role, int64_t now);

} // namespace energy
