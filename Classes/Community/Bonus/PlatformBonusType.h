#pragma once

#include <cstdint>

/// The kinds of the platform-bonus claim, its request's first word: what reward a bonus screen asks for.
enum PlatformBonusType : uint32_t {
    kBonusOnlineTime = 1100,
    kBonusLuckyDial = 1101,
    kBonusWeekLogin = 1102,
    kBonusLevelTarget = 1103,
    kBonusVipGift = 1105,
    kBonusOffline = 1106,
    kBonusServerStartDay = 1107,
    kBonusVipSix = 1110,
    kBonusPartnerAptitude = 1111,
    kBonusPartnerRecruit = 1112,
    kBonusSealedLogin = 1113,
    kBonusSealedLevel = 1114,
    kBonusPowerTarget = 1115,
    kBonusLevelRanking = 1116,
    kBonusPowerRanking = 1117,
    kBonusSignIn = 1118,
};
