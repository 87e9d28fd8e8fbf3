#pragma once

#include "Engine/Actions/Instant.h"
#include "Player/Formulas/EquipAttribute.h"

#include <string>
#include <vector>

class EquipmentButton;
namespace engine {
class Animate;
class Node;
} // namespace engine
struct package_equipment_t;

/// The rules that the three forging tabs share: what a piece shows, what strengthening it costs and what a missing
/// material costs in gold.
namespace forge {

/// Tags of the scene files' two groups: shown while a piece is set, and while none is.
inline constexpr int kWithPieceTag = 70000;
inline constexpr int kWithoutPieceTag = 70001;
/// The base attributes above this type are not shown.
inline constexpr unsigned kLastBaseAttribute = 11;

/// The piece's first two attribute types whose base value at the level is not 0, lowest first.
std::vector<EquipAttributeType_t> shownAttributes(unsigned itemId, unsigned level);
/// "name：+value", or empty for type 0.
std::string attrStr(EquipAttributeType_t type, int value);
/// Silver for the next strengthen: 50 x tier x level x level, the tier counting ten required role levels.
unsigned strengthenCost(int itemLevel, unsigned pieceLevel);
/// Gold for what is missing of a material: the piece price for each lacking piece, never below 0.
int needGold(int piecePrice, int owned, int needed);

/// Shows the piece on the tab's button (icon, quality frame, name and quality text), or empties it.
void showPiece(EquipmentButton* button, const package_equipment_t* record);
/// Shows the scene file's group of a piece, or that of no piece.
void showPieceGroups(engine::Node* root, bool withPiece);
/// The tab's piece, a button that takes no touch, in the middle of its place.
EquipmentButton* placePiece(engine::Node* place);
/// Plays the forging effect (its first frame, then the animation) over the piece's place and calls `over` when it
/// ends; false, playing nothing, without the animation or the frame.
bool playOverPiece(engine::Node* place, const char* frameName, engine::Animate* action,
                   const engine::CallFunc::Call& over);

} // namespace forge
