/*
 * Shows a message box on the top overlay whose first button, labelled for recharging, opens the
 * recharge screen; the second has an empty handler.
 */
#include "Controlls/GoldGuideMessageBox.h"

#include "Controlls/KvTopLayer.h"
#include "GameManager.h"
#include "TownHub.h"

GoldGuideMessageBox* GoldGuideMessageBox::create(const char* text) {
    auto* box = engine::make<GoldGuideMessageBox>();
    if (!box->init("", text, true, {box, &GoldGuideMessageBox::onOK}, {})) {
        return nullptr;
    }
    box->setTitle("提示", kFont, 30);
    box->setMsg(text, kFont, 18);
    box->setBtnText(1, "充值");
    box->setBtnText(2, "取消");
    return box;
}

void GoldGuideMessageBox::showGetGuideLayer(const char* text) {
    // When the box cannot be initialised, nothing is added to the overlay.
    if (GoldGuideMessageBox* box = create(text)) {
        KvTopLayer::getInstance()->addChild(box);
    }
}

void GoldGuideMessageBox::onOK(engine::Node* /*sender*/) {
    GameManager::sharedInstance()->showLayerWithMenuType(kRechargeTag, kSubLayerOnTop);
}
