/*
 * Draws the controls, message boxes and tips through the real renderer, saves each picture and
 * checks a few pixels or visibility flags in it. The assertions cover little of a picture; the
 * rest is for a person to judge. Buttons, lists and tips are drawn at the design size, while the
 * message boxes are repeated for the phone screens. Boxes are children of the shared top overlay,
 * which is put on the scene during set-up and taken off in tear-down. Item icons come from a
 * sprite sheet that has to be loaded before an icon is named.
 */
#include "Controlls/BagItemButton.h"
#include "Controlls/BuyMessageBox.h"
#include "Controlls/CommonTips.h"
#include "Controlls/EquipTips.h"
#include "Controlls/GetPartnerMessageBox.h"
#include "Controlls/GiftTips.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/GoodsCountMessageBox.h"
#include "Controlls/KvBattleButton.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvDownButton.h"
#include "Controlls/KvEditBox.h"
#include "Controlls/KvGroup.h"
#include "Controlls/KvLblButton.h"
#include "Controlls/KvListScrollView.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvMenuItemLabel.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvRollButton.h"
#include "Controlls/KvScaleButton.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvTipsLayer.h"
#include "Controlls/KvToggleButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/OnlineTips.h"
#include "Controlls/PartnerTips.h"
#include "Controlls/RankAwardMessageBox.h"
#include "Controlls/RemindMessageBox.h"
#include "Controlls/SkillTips.h"
#include "Controlls/StuffTips.h"
#include "Controlls/TqGraySprite.h"
#include "Engine/Controls/Menu.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "GameManager.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"
#include "tests/controlls/Looks.h"
#include "tests/controlls/TopBoxes.h"

#include <functional>

using namespace engine;

namespace {

constexpr const char* kRedImage = "public/public_btn_red.png";

// Adds the three colour channels, from 0 for black to 765 for white; alpha is left out.
int brightness(Rgba colour) {
    return colour.r + colour.g + colour.b;
}

} // namespace

TEST_F(Looks, Buttons) {
    Retained<Owner> owner = make<Owner>();
    KvButton* normal = place(KvButton::create(kRedImage, -10), {120, 560});
    normal->setLbl("确定", "Arial-BoldMT", 20, 0);
    normal->setEndCallback({owner.get(), &Owner::onEnd});
    KvButton* pressed = place(KvButton::create(kRedImage, -10), {300, 560});
    pressed->setLbl("按下", "Arial-BoldMT", 20, 0);
    pressed->setEndCallback({owner.get(), &Owner::onEnd});
    KvButton* disabled = place(KvButton::create(kRedImage, -10), {480, 560});
    disabled->setLbl("不可用", "Arial-BoldMT", 20, 0);
    disabled->setEnable(false);

    KvScaleButton* skill = place(KvScaleButton::create("public/public_frame_4.png", -10), {120, 420});
    skill->setImage("skillicon/skillicon_50001.png", 1);
    skill->setCD(4);
    skill->showProgressSprite();
    // The clock runs 0.8 seconds here and 1.2 further down, so the picture is taken about two
    // seconds after the cooldown was started above.
    seconds(0.8);

    const std::vector<const char*> names{"伙伴", "技能", "装备"};
    // The group is not a node of the scene, so this local handle is what keeps it alive while the
    // tabs are in use.
    Retained<KvGroup> tabs = KvGroup::create();
    for (size_t i = 0; i < names.size(); ++i) {
        KvSelectButton* tab =
            KvSelectButton::create("public/public_btn_menu.png", "public/public_btn_menu_sele.png", -10, true);
        tab->setLbl(names[i], "Arial-BoldMT", 20, 0);
        tabs->addBtn(place(tab, {300.0f + 140.0f * static_cast<float>(i), 420}));
    }
    // Counted from 0, so the middle of the three tabs is the chosen one. The tabs stand 140 points
    // apart, at 300, 440 and 580.
    tabs->setSelectButtonByIndex(1);

    KvToggleButton* tick =
        place(KvToggleButton::create("public/ticket_frame.png", "public/ticket_green.png", -10), {120, 300});
    tick->setselect(true);
    KvDownButton* minus =
        place(KvDownButton::create("public/public_btn_red_reduce.png", "public/public_btn_red_reduce_light.png", -10),
              {220, 300});
    place(KvDownButton::create("public/public_btn_red_add.png", "public/public_btn_red_add_light.png", -10),
          {300, 300});
    KvLblButton* link = KvLblButton::create("查看详情", "Arial-BoldMT", 22, -10);
    link->setColor({0, 255, 0});
    link->setLine(true);
    place(link, {460, 300});
    (void)minus;

    auto* linkLabel = LabelTTF::create("前往商城", "Arial-BoldMT", 22);
    linkLabel->setColor({255, 250, 0});
    KvMenuItemLabel* item = KvMenuItemLabel::create(linkLabel, {owner.get(), &Owner::onEnd});
    item->setLine(true);
    Menu* menu = Menu::create({item});
    menu->setPosition(620, 300);
    scene->addChild(menu);
    BagItemButton* slot = place(BagItemButton::create("public/public_frame_2.png", -10), {120, 170});
    // The icons below are named without a folder because they are frames of this sheet; it has to
    // be in the cache before setImage asks for item_10001.png here and item_10002.png on the roll
    // button.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("item/items.plist");
    slot->setImage("item_10001.png", 1);
    slot->setItemNum(12);
    // This tip is never added to the scene; it is made just to fill in the slot through
    // setStuffInfo, and the handle holds it meanwhile.
    Retained<StuffTips> marking = StuffTips::create();
    marking->setStuffInfo(slot, 10001, 0, false);
    place(TqGraySprite::create("public/public_frame_5.png"), {260, 170});
    KvBattleButton* attack = place(KvBattleButton::create("public/public_frame_1.png", -10), {780, 420});
    attack->setImage("skillicon/skillicon_50002.png", 1);
    KvRollButton* roll = place(
        KvRollButton::createWithFileAndPriority("public/public_frame_2.png", "public/public_frame_2.png", nullptr, -10),
        {880, 420});
    roll->setImage("item_10002.png", 1);
    seconds(1.2);
    KvEditBox* field = KvEditBox::create({260, 44}, Scale9Sprite::create("public/public_lbl_bg.png", {12, 12, 12, 12}),
                                         nullptr, nullptr);
    field->setPlaceHolder("请输入角色名");
    place(field, {480, 170});
    KvEditBox* typed = KvEditBox::create({260, 44}, Scale9Sprite::create("public/public_lbl_bg.png", {12, 12, 12, 12}),
                                         nullptr, nullptr);
    typed->setText("逍遥侠客");
    place(typed, {780, 170});

    // The finger rests on the second button while the picture is taken, as the pressed look lasts
    // no longer than the touch. It is lifted after the shot and before the checks, which read the
    // saved picture.
    finger.down({300, 560});
    shoot("buttons");
    finger.up();

    // Both buttons use the same image and are sampled at the same spot, 10 points below their
    // centres, so a difference in brightness comes from the press.
    EXPECT_GT(brightness(at({300, 550})), brightness(at({120, 550}))) << "the pressed look is brighter";
    EXPECT_TRUE(isGrey(at({480, 550}))) << "a disabled button without its own picture is grey";
    EXPECT_FALSE(isGrey(at({120, 550})));
}

TEST_F(Looks, Lists) {
    KvListScrollView* pages = KvListScrollView::create(1, 3, 300, -10, {300, 120}, nullptr);
    // Three pages of 300 points. The list opens on index 1, so the second page is the one in the
    // picture.
    pages->getContainer()->setContentSize({900, 120});
    for (int i = 0; i < 3; ++i) {
        Scale9Sprite* page = Scale9Sprite::create("public/public_lbl_bg.png", {12, 12, 12, 12});
        page->setPreferredSize({280, 110});
        // The middle of page i: 150, 450 and 750. A panel of 280 in a page of 300 leaves 10 points
        // free on either side.
        page->setPosition(300.0f * static_cast<float>(i) + 150, 60);
        LabelTTF* words = LabelTTF::create(format("第%d页", i + 1), "Arial-BoldMT", 24);
        words->setPosition(page->getContentSize().center());
        page->addChild(words);
        pages->getContainer()->addChild(page);
    }
    place(pages, {60, 460});
    // Called after the list is placed, since the dots are added to the list's parent.
    pages->setScrollPage({210, 440}, nullptr);

    std::vector<Node*> rows;
    for (int i = 0; i < 6; ++i) {
        Scale9Sprite* row = Scale9Sprite::create("public/public_lbl_bg.png", {12, 12, 12, 12});
        row->setPreferredSize({300, 50});
        LabelTTF* words = LabelTTF::create(format("第%d行", i + 1), "Arial-BoldMT", 20);
        words->setPosition(row->getContentSize().center());
        row->addChild(words);
        rows.push_back(row);
    }
    KvListView* list = KvListView::createWith(-10, {320, 200}, nullptr);
    list->setDistence(6);
    list->settopDistence(4);
    list->setleftDistence(10);
    list->resetarr(rows, KvListView::Axis::Vertical, KvListView::Container::Drop);
    place(list, {560, 300});
    seconds(0.5);
    shoot("lists");

    // The rows need 6 * 50 + 5 * 6 + 2 * 4 = 338 points, and the window shows the top 200, heights
    // 138 to 338. The last row spans 4 to 54, so it is hidden.
    EXPECT_FALSE(rows[5]->isVisible());
    EXPECT_TRUE(rows[0]->isVisible());
}

namespace {

/// The top overlay over an empty screen.
class TopLooks : public Looks {
protected:
    void SetUp() override {
        Looks::SetUp();
        // A skip in the base class ends only the base's own SetUp, so it is asked for here;
        // without a GL context there is no scene to put the overlay on.
        if (IsSkipped()) {
            return;
        }
        // The result is not used; the call makes sure the shared manager exists before the overlay
        // and the boxes are set up.
        GameManager::sharedInstance();
        // The scene flow loads the item icons at every scene switch.
        SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("item/items.plist");
        putTopLayerOn(scene);
    }
    // The overlay is shared between tests, so it leaves the scene before the base class clears the
    // stage. This also runs after a skipped set-up, when no overlay was put on.
    void TearDown() override {
        takeTopLayerOff();
        Looks::TearDown();
    }
};

/// One box on the top overlay over an empty screen of each phone's shape.
class BoxLooks : public OnEachScreen<TopLooks> {
protected:
    void showBox(const std::string& name, Node* box) {
        // A null box ends this helper at once, before it is added to the overlay or drawn.
        ASSERT_NE(box, nullptr);
        KvTopLayer::getInstance()->addChild(box);
        shoot(name);
        // The window's dark middle under the dimmer, and the dimmed screen around it, up to the far corner.
        EXPECT_LT(brightness(at(middle() + Point{0, 100})), 3 * 60) << name;
        // The same colour that shoot clears the screen with. Its channels add up to 146, so a
        // corner has to be darker than that to prove that the dimmer covers it.
        const Rgba backdrop{40, 48, 58, 255};
        EXPECT_LT(brightness(at({20, 20})), brightness(backdrop)) << name;
        // Twice the middle is the full visible size, so this point lies 20 points in from the top
        // right corner: (1116, 620) on the 1136 x 640 screen, and (940, 700) on 1024 x 768, which
        // is laid out as 960 x 720. A dimmer of the plain design size would miss both.
        EXPECT_LT(brightness(at(middle() * 2 - Point{20, 20})), brightness(backdrop)) << name;
    }
};

} // namespace

// Runs each BoxLooks test on the three phone shapes, with the screen's size as the name of the
// case.
INSTANTIATE_TEST_SUITE_P(Phones, BoxLooks, phoneScreens(), screenCaseName);

TEST_P(BoxLooks, Confirm) {
    showBox("confirm", KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "提示", "确定要放弃本次挑战吗？", {}, {}));
}

TEST_P(BoxLooks, Remind) {
    // The reminders sit in the shared user data and outlast a test, so they are emptied to keep an
    // earlier choice from affecting this box.
    UserData::sharedInstance()->reminders.clear();
    showBox("remind",
            RemindMessageBox::create(RemindMessageBox::kRefreshSecretShop, "花费20黄金刷新神秘商店？", {}, {}));
}

TEST_P(BoxLooks, Buy) {
    showBox("buy", BuyMessageBox::create("确定购买以下物品？", "public/gold.png", 5, 250, true, {}, {}));
}

TEST_P(BoxLooks, GoodsCount) {
    GoodsCountMessageBox* box = GoodsCountMessageBox::create("购买", "小还丹", 20, {}, {});
    box->setBuyCount(3);
    // Called directly, as a tap on the add button would, so the picture shows the count after a
    // step up from 3. The null sender stands for no particular button.
    box->onAddClick(nullptr);
    showBox("goods-count", box);
}

TEST_P(BoxLooks, GetPartner) {
    showBox("get-partner", GetPartnerMessageBox::create(1002));
}

TEST_P(BoxLooks, RankAward) {
    showBox("rank-award", RankAwardMessageBox::create(12000, 350, {}));
}

TEST_P(BoxLooks, GoldGuide) {
    showBox("gold-guide", GoldGuideMessageBox::create("黄金不足，是否前往充值？"));
}

namespace {

/// A role of the tips, the hero's level chosen.
struct TipRole : RoleData {
    // Fixes the level at 3, so the tips do not depend on experience or on the state of the shared
    // hero.
    int getLV() const override { return 3; }
};

} // namespace

// Takes two pictures, as the tips do not all fit on one screen. The first set is placed, drawn and
// removed, and the second set then uses the same space. Data that is not part of the scene, such
// as the role and the partner, is held in local handles for as long as the tips may need it.
TEST_F(TopLooks, Tips) {
    Retained<TipRole> role = make<TipRole>();
    // One piece of equipment with two attached entries filled in; it serves the tip here and the
    // offered side of the comparison further down.
    package_equipment_t piece;
    piece.unique_id = 5;
    piece.item_id = 40002;
    piece.level = 2;
    piece.attached[0] = {2, 15};
    piece.attached[1] = {7, 3};
    EquipTips* equipment = EquipTips::create();
    equipment->setEquipInfo(role, piece, EquipTips::kInBag, nullptr, false);
    equipment->setPosition(160, 330);
    scene->addChild(equipment);

    StuffTips* stuff = StuffTips::create();
    stuff->setStuffInfo(role, {3, 10001, 12}, nullptr);
    stuff->setPosition(470, 470);
    scene->addChild(stuff);

    PartnerTips* partner = PartnerTips::create();
    partner->setContent({4, 60002, 1});
    partner->setPosition(790, 330);
    scene->addChild(partner);

    Retained<PartnerData> owner = PartnerData::create(1002);
    // The skill is filled in on the partner before setSkill, which is given the partner and not
    // the skill itself.
    owner->equippedSkill.skill_id = 50001;
    owner->equippedSkill.exp = 2500;
    SkillTips* skill = SkillTips::create();
    skill->setSkill(owner, {}, {});
    skill->setPosition(470, 160);
    scene->addChild(skill);
    shoot("tips");
    // The tip is placed by its centre, so this point is 40 points above its lower edge; a tip 300
    // high would be sampled at 330 - 150 + 40 = 220. Measuring from the edge keeps the sample on
    // the button when the height changes.
    EXPECT_FALSE(isGrey(at({160, 330 - equipment->getContentSize().height / 2 + 40})))
        << "the red button of the equipment tip";

    // Frees the space for the second set, whose tips overlap these places. The pointers are not
    // used again after this.
    scene->removeChild(equipment);
    scene->removeChild(stuff);
    scene->removeChild(partner);
    scene->removeChild(skill);
    GiftTips* gift = GiftTips::create();
    gift->setGiftInfo(10002);
    gift->setPosition(160, 500);
    scene->addChild(gift);
    OnlineTips* online = OnlineTips::create();
    online->setContent({{1, "银两 X 500"}, {10001, "小还丹 X 2"}, {30001, "强化石 X 1"}});
    online->setPosition(160, 250);
    scene->addChild(online);
    CommonTips* common = CommonTips::create();
    common->setContent("", "通关即可获得", {{40001, "青铜刀 X 1"}, {10002, "经验丹 X 3"}});
    common->setPosition(420, 250);
    scene->addChild(common);

    // The worn piece that the offered one is compared with: it has no attached entries set, and
    // its tip is made without buttons.
    package_equipment_t worn;
    worn.item_id = 40001;
    worn.level = 1;
    EquipTips* offered = EquipTips::create();
    offered->setEquipInfo(role, piece, EquipTips::kInBag, nullptr, false);
    EquipTips* current = EquipTips::create();
    current->setEquipInfo(role, worn, EquipTips::kNoButtons, nullptr, false);
    KvTipsLayer* holder = KvTipsLayer::create();
    // The holder takes the offered tip first and the worn one second, and shows them as a pair.
    holder->setTips(offered, current);
    holder->setPosition(220, 0);
    // Goes on the top overlay and not on the scene as the other tips do, so it is drawn above them
    // and is cleared away with the overlay in TearDown.
    KvTopLayer::getInstance()->addChild(holder);
    shoot("tips-more");
}
