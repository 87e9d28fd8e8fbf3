#pragma once

/// The touch priorities that the game's layers share; lower is asked first. A screen's own controls take theirs in
/// its scene file, a little below the layer that holds them.
namespace priority {

/// The town hub's figures and the ground under them.
inline constexpr int kTownFigure = 1;
/// The controls of the town portrait: head, VIP mark, energy purchase and the players switch.
inline constexpr int kPortraitControl = -1;
/// The start and account login screens, the first that a player meets.
inline constexpr int kLoginEntry = -5;
/// A person of the town.
inline constexpr int kNpc = -7;
/// A battle's result panels over the fight; their buttons take one below, in their files.
inline constexpr int kBattleResult = -10;
/// The hub's collapsing button bar.
inline constexpr int kHubToggle = -9;
/// The register and zone screens of the login.
inline constexpr int kLoginForm = -10;
/// The hub's menu buttons.
inline constexpr int kHubButton = -16;
/// The popup over another player's figure in the town.
inline constexpr int kPlayerPopup = -18;
/// A town screen opened by menu tag, and most full screens.
inline constexpr int kScreen = -20;
/// A control on such a screen, one below it.
inline constexpr int kScreenControl = -21;
/// A window over a screen: the sweep, the task panel's currencies.
inline constexpr int kWindow = -30;
/// The notice board over the account login, which takes every touch before the screen below.
inline constexpr int kLoginNotice = -50;
/// The get-guide window.
inline constexpr int kGuide = -100;
/// A popup over everything but boxes: the task dialogs, item and partner tips.
inline constexpr int kPopup = -128;
/// A message box and its buttons, the loading bar.
inline constexpr int kBox = -129;
/// A control that the tutorial lifts above its mask.
inline constexpr int kTutorialLifted = -130;
/// The wait-for-connection screen.
inline constexpr int kWaiting = -150;
/// The top and tutorial overlays, which see every touch first.
inline constexpr int kOverlay = -200;

} // namespace priority
