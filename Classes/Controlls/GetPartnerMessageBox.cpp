/*
 * Builds a partner card on the common message box and offers two ways out: closing it, or going on
 * to the partner hub. The create method lays down the pictures first and the texts after them,
 * looking up name and talent in the partner table. Both button handlers end by taking the box off
 * its parent.
 */
#include "Controlls/GetPartnerMessageBox.h"

#include "Config/GameData.h"
#include "Controlls/DxUtils.h"
#include "Controlls/KvButton.h"
#include "Controlls/PartnerHubTabs.h"
#include "Controlls/Pictures.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "GameManager.h"
#include "QualityColors.h"
#include "TownHub.h"
#include "Util/CommonUtility.h"

namespace {

constexpr float kTextSize = 20;
constexpr engine::Color kGold{255, 250, 0};
// The middle part that stretches, starting at (20, 20) and 236 by 44 in size; the borders around
// it keep their thickness when the frame grows to 400 by 150.
constexpr engine::Rect kFrameInsets{20, 20, 236, 44};
constexpr engine::Size kFrameSize{400, 150};
constexpr engine::Size kShadeSize{330, 65};

} // namespace

GetPartnerMessageBox* GetPartnerMessageBox::create(int partnerId) {
    auto* box = engine::make<GetPartnerMessageBox>();
    if (!box->init(nullptr, nullptr, false, {}, {})) {
        return nullptr;
    }
    // The card brings its own close and red buttons, so the standard one is hidden.
    box->getOkButton()->setVisible(false);
    const engine::Size window = box->windowSize();
    const float middle = window.width / 2;
    engine::Sprite* frame = box->getWindow();

    box->addPicture("PnlHeroResource/lbl_getPartner.png", {middle, window.height / 2 + 125});
    engine::Scale9Sprite* blue = engine::Scale9Sprite::create("public/frame_blue.png", kFrameInsets);
    blue->setPreferredSize(kFrameSize);
    blue->setPosition(middle, 155);
    frame->addChild(blue);
    engine::Sprite* shade = box->addPicture("public/public_label_shade.png", {middle, 115});
    // An empty picture has no size to divide by. Otherwise each side is scaled on its own: a
    // picture 66 wide gets 330 / 66 = 5.
    if (shade->getContentSize().width > 0 && shade->getContentSize().height > 0) {
        shade->setScaleX(kShadeSize.width / shade->getContentSize().width);
        shade->setScaleY(kShadeSize.height / shade->getContentSize().height);
    }
    box->addPicture("public/lbl_bg.png", {middle, 115});
    engine::Sprite* circle = box->addPicture("public/circle_bg.png", {middle, 200});
    engine::Sprite* head =
        centredSprite(DxUtils::initSpriteFrameWithName(engine::format("headicon/headicon_%d.png", partnerId).c_str()));
    // The head is a child of the circle, so its position is the circle's own centre, not a point
    // in the window.
    head->setPosition(circle->getContentSize().center());
    circle->addChild(head);

    if (const PartnerConf_t* partner = GameData::getPartnerConf(partnerId)) {
        // Anchored at its bottom, the name stands on y = 115, while the talent line is centred on
        // y = 100 just beneath it.
        box->addText(partner->name.c_str(), kTextSize, {middle, 115}, engine::kAnchorBottom)
            ->setColor(qualityColor(partner->quarty));
        box->addText(CommonUtility::talentText(partner->talent, partner->talent_value).c_str(), kTextSize,
                     {middle, 100}, engine::kAnchorCenter)
            ->setColor(kGold);
    } else {
        engine::log("partner %d is not in the partner table", partnerId);
    }
    box->addCloseButton({box, &GetPartnerMessageBox::onClose});
    box->addRedButton({middle, 40}, "查看伙伴", {box, &GetPartnerMessageBox::onPartner});
    return box;
}

void GetPartnerMessageBox::onClose(engine::Node* /*sender*/) {
    TouchLayer::removeFromParent();
}

void GetPartnerMessageBox::onPartner(engine::Node* /*sender*/) {
    // Keeps the box alive through the change of screen, as it is still used for the removal at the
    // end.
    const engine::Retained<GetPartnerMessageBox> self = this;
    engine::Node* hub = GameManager::sharedInstance()->showLayerWithMenuType(kPartnerHubTag, kSubLayerNewRoot);
    // If the layer shown is not a set of hub tabs, or there is none, the tab choice is skipped and
    // the box still closes.
    if (auto* tabs = dynamic_cast<PartnerHubTabs*>(hub)) {
        tabs->setseleBtn(tabs->getMyPartnersTab());
    }
    TouchLayer::removeFromParent();
}
