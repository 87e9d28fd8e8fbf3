#pragma once

class KvEditBox;

namespace engine {
class EditBoxDelegate;
class Node;
} // namespace engine

/// What the login screens share in their placing and their figures.
namespace LoginScreens {

/// Places a screen by its centre at the window's centre.
void centreOnWindow(engine::Node* screen);
/// The standing figure of a hero kind, playing its idle frames.
engine::Node* createRoleFigure(int roleType);
/// An account name or password box of the account screens, put into the node that holds it.
KvEditBox* addAccountBox(engine::Node* holder, bool password, int priority,
                         engine::EditBoxDelegate* delegate = nullptr);
/// Back to the zone list, filled with the zones and the last zone that the flow already has.
void backToZoneList();

} // namespace LoginScreens
