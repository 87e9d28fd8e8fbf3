#pragma once

#include <cstdint>

class KvBaseButton;
namespace engine {
class Node;
}

/// The bright and the grey look of a button that stays tappable in both: the grey look only tells the player that
/// the tap will be refused, and the screen says why when it is tapped.
namespace buttonlook {

/// Bright: the picture, a brightened copy when pressed and the grey picture when disabled. Grey: the grey picture
/// for all three.
void set(KvBaseButton& button, bool bright, const char* image, const char* greyImage);
/// A looping effect over the middle of the button, as its child with `tag`, while `on`; taken away otherwise.
void glow(engine::Node& button, bool on, uint32_t effect, int32_t tag);

} // namespace buttonlook
