#pragma once

class KvBaseButton;

/// The bright and the grey look of a button that stays tappable in both: the grey look only tells the player that
/// the tap will be refused, and the screen says why when it is tapped.
namespace buttonlook {

/// Bright: the picture, a brightened copy when pressed and the grey picture when disabled. Grey: the grey picture
/// for all three.
void set(KvBaseButton& button, bool bright, const char* image, const char* greyImage);

} // namespace buttonlook
