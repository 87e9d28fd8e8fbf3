#include "Controlls/ButtonLooks.h"

#include "Controlls/KvBaseButton.h"

void buttonlook::set(KvBaseButton& button, bool bright, const char* image, const char* greyImage) {
    if (bright) {
        button.setButtonBgImage(image, nullptr, greyImage);
    } else {
        button.setButtonBgImage(greyImage, greyImage, greyImage);
    }
}
