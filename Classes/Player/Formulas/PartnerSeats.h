#pragma once

#include <array>
#include <cstdint>

/// The battle seats that take partners into a stage, and the hero levels that open them.
inline constexpr uint32_t kPartnerSeats = 3;
/// A player carries at most this many partners, seated and in reserve.
inline constexpr uint32_t kMostCarriedPartners = 12;
inline constexpr std::array<uint32_t, kPartnerSeats> kSeatOpeningLevels{1, 25, 45};

/// The hero level that opens a seat, 1 to 3; 0 for any other seat.
constexpr uint32_t partnerSeatOpeningLevel(uint32_t seat) {
    return seat >= 1 && seat <= kPartnerSeats ? kSeatOpeningLevels[seat - 1] : 0;
}

/// Whether the hero's level has opened the seat.
constexpr bool partnerSeatOpen(uint32_t seat, uint32_t heroLevel) {
    return seat >= 1 && seat <= kPartnerSeats && heroLevel >= kSeatOpeningLevels[seat - 1];
}
