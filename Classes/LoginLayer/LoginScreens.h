#pragma once

namespace engine {
class Node;
}

/// What the login screens share in their placing and their figures.
namespace LoginScreens {

/// Places a screen by its centre at the window's centre.
void centreOnWindow(engine::Node* screen);
/// The standing figure of a hero kind, playing its idle frames.
engine::Node* createRoleFigure(int roleType);

} // namespace LoginScreens
