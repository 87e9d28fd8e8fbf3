/*
 * Fills a popup supplied by the caller with a backdrop, speech bubble, close button and NPC
 * portrait, and puts a finished popup on screen. The constructor does the building in one pass and
 * keeps two pointers, the backdrop and the speech label, through which a dialog adds its own
 * contents or changes the spoken line. Showing is a separate static step that needs no frame
 * object.
 */
#include "Community/Task/TaskDialogFrame.h"

#include "Community/CommunityLayer.h"
#include "Config/GameData.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/ThirdLayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "GameManager.h"
#include "Global.h"

using namespace engine;

namespace {

const Color kNameColour{255, 250, 0};
constexpr float kNameSize = 20;
constexpr float kTextSize = 20;

} // namespace

TaskDialogFrame::TaskDialogFrame(ThirdLayer& popup, int npcId, KvButton*& closeButton) {
    popup.setPrority(kPopupPriority);
    Scale9Sprite* backdrop = Scale9Sprite::create("public/public_bg_frame.png", Rect(25, 25, 100, 100));
    backdrop->setContentSize({kWidth, kHeight});
    backdrop->setPosition(Global::_ui_middle);
    popup.addChild(backdrop);
    m_backdrop = backdrop;

    // An NPC without a row is tolerated: its name and speech become empty strings and the portrait
    // is skipped, while the rest of the frame is still built.
    const CommunityNPC_t* npc = GameData::getNpcConf(npcId);
    Sprite* bubble = Sprite::create("PnlCommunityResource/task_dialog_bg.png");
    bubble->setAnchorPoint({0, 1});
    bubble->setPosition(170, 426);
    backdrop->addChild(bubble);
    LabelTTF* name =
        LabelTTF::create(npc ? engine::format("%s：", npc->name.c_str()) : std::string(), "Arial-BoldMT", kNameSize);
    name->setColor(kNameColour);
    // The name's bottom left corner and the speech's top left corner share the point (70, 105), so
    // the speech hangs directly under the name.
    name->setAnchorPoint({0, 0});
    name->setPosition(70, 105);
    bubble->addChild(name);
    m_text = LabelTTF::create(npc ? npc->say : std::string(), "Arial", kTextSize, {460, 90}, TextAlignment::Left);
    m_text->setAnchorPoint({0, 1});
    m_text->setPosition(70, 105);
    bubble->addChild(m_text);

    // Handed back through the reference parameter with no callback attached here, so what a click
    // does is up to the caller.
    closeButton = KvButton::createWithFileAndPriority("public/public_close.png", "public/public_close_light.png",
                                                      nullptr, kPopupPriority - 1);
    closeButton->setName("BtnClose");
    closeButton->setAnchorPoint({1, 1});
    closeButton->setPosition(kWidth, kHeight);
    backdrop->addChild(closeButton);

    Sprite* stand = Sprite::create("PnlCommunityResource/task_role_bg.png");
    stand->setPosition(125, stand->getContentSize().height + 25);
    backdrop->addChild(stand);
    const CmtNPCResource_t* look = npc ? GameData::getNpcResourceConf(npc->ResourceID) : nullptr;
    if (look) {
        Sprite* portrait = Sprite::createWithSpriteFrameName(look->roleFile);
        const float height = popup.getContentSize().height;
        if (portrait && height > 0) {
            // The vertical offset goes into the anchor, not the position: with a popup 640 high,
            // an offset of 20 and a content height of 300 it is (320 + 20 - 150) / 640, about 0.3.
            // The height test above prevents a division by zero.
            portrait->setAnchorPoint({0.5f, (height * 0.5f + look->offPos[1] - look->contentSize[1] * 0.5f) / height});
            portrait->setPosition(125, 200);
            backdrop->addChild(portrait);
        }
    }
}

void TaskDialogFrame::show(Node* popup) {
    if (!popup) {
        return;
    }
    // The depth applies in the town layer; the overlay takes the popup at its default depth.
    if (CommunityLayer* town = GameManager::sharedInstance()->getCommunityLayer()) {
        town->addChild(popup, kZOrder);
    } else {
        KvTopLayer::getInstance()->addChild(popup);
    }
}
