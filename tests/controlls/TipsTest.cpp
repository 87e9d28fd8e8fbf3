/*
 * Opens the tip cards for items, equipment, gifts, partners and skills and checks their texts,
 * their buttons and what a tap does. A card sits in a tip layer, and that layer sits on the shared
 * top layer, so an open tip is found by searching the top layer and a closed one gives null. The
 * fixture builds an asset folder of links around an item table with extra rows, and loads the
 * configuration from it. Many expected texts and numbers therefore come from the table rows and
 * have to change with them.
 */
#include "Config/GameData.h"
#include "Controlls/BagItemButton.h"
#include "Controlls/EquipTips.h"
#include "Controlls/GetPartnerMessageBox.h"
#include "Controlls/GiftTips.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvTipsLayer.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PartnerTips.h"
#include "Controlls/SkillTips.h"
#include "Controlls/StuffTips.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/LabelTTF.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/BagMessages.h"
#include "Notifications.h"
#include "Player/PartnerData.h"
#include "Player/RoleData.h"
#include "tests/controlls/FakeTown.h"
#include "tests/controlls/TopBoxes.h"
#include "tests/controlls/Touches.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace engine;
using testing::Contains;
using testing::Not;

namespace {

/// Rows for the kinds of tip the shipped table has no example of, added to it.
constexpr const char* kExtraItems =
    R"(<ITEM item_id="10003" item_name="新手礼包" description="打开可获得银两与丹药。" quarty="3" price_buy="0"
          price_sell="0" max="99" item_type="3" effect="1101" used="1"/>
    <ITEM item_id="10010" item_name="回春散" description="以铁矿石换取强化石。" quarty="2" level="5" price_buy="150"
          price_sell="30" max="99" item_type="3" effect="1103" used="1"/>
)";
// The test of forging materials reads the tip of 30002, so these values and its expected texts
// belong together.
constexpr const char* kExtraMaterials =
    R"(<ITEM item_id="30002" item_name="打造图谱" description="记载青铜刀的打造之法。" quarty="3" price_buy="600"
          price_sell="100" max="99" effect="40002"/>
)";

/// A role whose level the test chooses.
struct Role : RoleData {
    // Low enough to be overridden by a test that needs the role above or below a piece's required
    // level.
    int level = 1;
    int getLV() const override { return level; }
};

/// Every text on a card, in the order it was added.
std::vector<std::string> textsOf(const Node* card) {
    std::vector<std::string> texts;
    for (const auto& child : card->getChildren()) {
        // Hidden labels are passed over, and so are captions inside buttons, since just the card's
        // direct children are searched.
        if (const auto* label = dynamic_cast<const LabelTTF*>(child.get()); label && label->isVisible()) {
            texts.push_back(label->getString());
        }
    }
    return texts;
}

std::vector<std::string> buttonsOf(const Node* card) {
    std::vector<std::string> captions;
    for (const auto& child : card->getChildren()) {
        // Buttons without a caption are left out. An icon that is a button with a text on it does
        // count, as on the skill card.
        if (const auto* button = dynamic_cast<const KvButton*>(child.get()); button && button->getLbl()) {
            captions.push_back(button->getLbl()->getString());
        }
    }
    return captions;
}

// The caption has to match in full, and the first match wins. Null means no such button; callers
// that go on to its centre need it to exist.
KvButton* buttonCaptioned(const Node* card, const std::string& caption) {
    for (const auto& child : card->getChildren()) {
        if (auto* button = dynamic_cast<KvButton*>(child.get());
            button && button->getLbl() && button->getLbl()->getString() == caption) {
            return button;
        }
    }
    return nullptr;
}

Point centreOf(const Node* node) {
    // Taps are given in world coordinates. Going through the content's centre works for any anchor
    // or scale of the node.
    return node->convertToWorldSpace(node->getContentSize().center());
}

/// The built assets, with an item table that holds the extra rows, and the top overlay on stage.
class Tips : public OnStage {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(folders::assets())) {
            // Config becomes a real folder, because the test writes a file into it; through a
            // directory link that file would land in the real assets.
            if (entry.path().filename() != "config") {
                fs::create_directory_symlink(entry.path(), fs::path(m_assets.path()) / entry.path().filename());
            }
        }
        const fs::path config = fs::path(folders::assets()) / "config";
        fs::create_directory(fs::path(m_assets.path()) / "config");
        for (const auto& entry : fs::directory_iterator(config)) {
            // The item table is left out of the links for the same reason: writing through a link
            // would change the shipped file.
            if (entry.path().filename() != "item.xml") {
                fs::create_symlink(entry.path(), fs::path(m_assets.path()) / "config" / entry.path().filename());
            }
        }
        // A missing table gives an empty text. Neither search then finds its place, and the insert
        // throws instead of going on with half a table.
        std::string items = readFile((config / "item.xml").string()).value_or("");
        // The inner search finds the kind's opening, the outer one the next closing tag after it,
        // so the rows go in at the end of that kind. The second insert searches afresh, as the
        // first has moved everything behind it.
        items.insert(items.find("</ITEMS_KIND>", items.find("ITEMS_KIND ID=\"1\"")), kExtraItems);
        items.insert(items.find("</ITEMS_KIND>", items.find("ITEMS_KIND ID=\"3\"")), kExtraMaterials);
        m_assets.write("config/item.xml", items);

        OnStage::SetUp();
        // The table has to be written and the root set before the configuration is loaded, or the
        // extra rows would be missing from the game data.
        FileUtils::sharedInstance()->setAssetRoot(m_assets.path());
        ASSERT_EQ(GameData::loadAllConf(), 1);
        putTopLayerOn(scene);
        frames(1);
    }
    void TearDown() override {
        // The layer comes off while the stage still stands, in the reverse order of the set-up.
        takeTopLayerOff();
        OnStage::TearDown();
    }

    // The tests take null from here to mean that no tip is open. With several open, the first one
    // added to the layer's children is given.
    KvTipsLayer* holder() const {
        for (const auto& child : KvTopLayer::getInstance()->getChildren()) {
            if (auto* layer = dynamic_cast<KvTipsLayer*>(child.get())) {
                return layer;
            }
        }
        return nullptr;
    }
    template <class Card>
    Card* show(Card* card) {
        // For cards that a test has built and filled itself. The card is returned as a plain
        // pointer, which is good as long as its tip is open.
        KvTipsLayer* layer = KvTipsLayer::create();
        layer->setTips(card, nullptr);
        KvTopLayer::getInstance()->addChild(layer);
        frames(1);
        return card;
    }

    Retained<Role> role = make<Role>();
    Retained<Owner> owner = make<Owner>();

private:
    TempFolder m_assets;
};

/// What a sell button handed over.
struct Seller : Object {
    std::vector<int> sold;
    // Unpacks the boxed numbers in the order in which the button sent them. For the salve sold
    // below they are 5, 10010 and 3, the three values it was built with.
    void onSell(Array* details) {
        for (size_t i = 0; i < details->size(); ++i) {
            sold.push_back(intValueOf(details->at(i)));
        }
    }
};

} // namespace

TEST_F(Tips, AnItemTipShowsWhatThePriceBuysAndHidesAPriceOfMinusOne) {
    KvTips::showItemTip(0, 10001, 500, 0, nullptr);
    frames(1);
    ASSERT_NE(holder(), nullptr);
    EXPECT_EQ(holder()->getPrority(), KvTipsLayer::kItemTipPriority);
    auto* card = dynamic_cast<StuffTips*>(holder()->getFirst());
    ASSERT_NE(card, nullptr);
    EXPECT_THAT(textsOf(card), Contains("数量: 5")) << "500 silver at 100 each";
    EXPECT_THAT(textsOf(card), Contains("购买: 500银两")) << "the price given stands in the price line";
    EXPECT_EQ(card->getPosition(), Global::_ui_middle);

    // The point lies in the screen's corner, away from the card in the middle.
    finger.tap({10, 10});
    EXPECT_EQ(holder(), nullptr) << "any touch closes the tip";

    KvTips::showItemTip(0, 10001, -1, 0, nullptr);
    frames(1);
    ASSERT_NE(holder(), nullptr);
    // A price of -1 takes the count away as well, since that is worked out from the price.
    EXPECT_THAT(textsOf(holder()->getFirst()), Not(Contains(testing::StartsWith("购买"))));
    EXPECT_THAT(textsOf(holder()->getFirst()), Not(Contains(testing::StartsWith("数量"))));
}

TEST_F(Tips, AZeroBuyPriceIsNoDivisorAndAnUnknownItemShowsNoTip) {
    // This row has a buy price of 0, so 500 / 0 must not be worked out; the tip opens without a
    // count.
    KvTips::showItemTip(0, 10003, 500, 0, nullptr);
    frames(1);
    ASSERT_NE(holder(), nullptr);
    EXPECT_THAT(textsOf(holder()->getFirst()), Not(Contains(testing::StartsWith("数量"))));
    // Taken off by hand, so that the null check below speaks for the unknown item alone.
    holder()->removeFromParent();

    KvTips::showItemTip(0, 12345, 100, 0, nullptr);
    frames(1);
    EXPECT_EQ(holder(), nullptr);
}

TEST_F(Tips, AnEquipmentTipListsItsAttributesAndMarksItsCellOnlyWhileItLives) {
    // The cell never goes on stage: the mark is a child added to it, so its tag alone shows
    // whether it is marked.
    Retained<Node> cell = Node::create();
    cell->setContentSize({88, 88});
    package_equipment_t piece;
    piece.unique_id = 77;
    piece.item_id = 40001;
    piece.level = 1;
    EquipTips* card = EquipTips::create();
    card->setEquipInfo(role, piece, EquipTips::kInBag, cell, false);
    show(card);
    EXPECT_NE(cell->getChildByTag(KvTips::kSelectionTag), nullptr);
    const std::vector<std::string> texts = textsOf(card);
    EXPECT_THAT(texts, Contains("主要属性:"));
    EXPECT_THAT(texts, Not(Contains("附加属性:"))) << "the piece has no washed attributes";
    EXPECT_THAT(texts, Contains("需要等级: 1"));
    EXPECT_THAT(texts, Contains("职业限制: 玄机"));
    EXPECT_THAT(texts, Contains("青铜刀"));
    // ElementsAre also fixes the order in which the buttons were added.
    EXPECT_THAT(buttonsOf(card), testing::ElementsAre("装备", "出售"));

    Retained<Seller> seller = make<Seller>();
    card->setSellCallback({seller.get(), &Seller::onSell});
    finger.tap(centreOf(buttonCaptioned(card, "出售")));
    EXPECT_EQ(seller->sold, (std::vector<int>{77, 40001, 1}));
    EXPECT_EQ(holder(), nullptr);
    // The layer leaves at the tap, but the mark is looked for one frame later, when the card has
    // been let go and has taken its mark along.
    frames(1);
    EXPECT_EQ(cell->getChildByTag(KvTips::kSelectionTag), nullptr) << "the frame goes with the tip";
}

TEST_F(Tips, WearingAPieceAboveTheRolesLevelIsRefusedOnTheSpot) {
    package_equipment_t piece;
    piece.item_id = 40002;
    // One filled entry is enough to bring up the section that the bare piece in the test before
    // lacks.
    piece.attached[0] = {2, 15};
    // This has to stay below the level that item 40002 asks for; otherwise the piece would be put
    // on.
    role->level = 3;
    EquipTips* card = EquipTips::create();
    card->setEquipInfo(role, piece, EquipTips::kInBag, nullptr, false);
    show(card);
    EXPECT_THAT(textsOf(card), Contains("附加属性:"));
    finger.tap(centreOf(buttonCaptioned(card, "装备")));
    ASSERT_NE(holder(), nullptr) << "the tip stays open";
    bool told = false;
    // The refusal is a text with its own tag inside some child of the top layer, so each child is
    // asked for it.
    for (const auto& child : KvTopLayer::getInstance()->getChildren()) {
        if (auto* text = child->getChildByTag<LabelTTF>(KvTopLayer::kTipTextTag)) {
            told = told || text->getString() == "等级过低，无法穿戴";
        }
    }
    EXPECT_TRUE(told);
}

TEST_F(Tips, TheButtonsOfAnEquipmentTipFollowWhereItIsShown) {
    const std::vector<std::pair<int, std::vector<std::string>>> modes{
        {EquipTips::kWornChange, {"强化", "更换"}},
        {EquipTips::kWornUnload, {"强化", "卸下"}},
        {EquipTips::kSellOnly, {"出售"}},
        {EquipTips::kNoButtons, {}},
    };
    // The cards are not put on stage: their buttons and texts exist as soon as the info is set.
    // The sell price stands there in every mode, even in the one without buttons.
    for (const auto& [mode, captions] : modes) {
        package_equipment_t piece;
        piece.item_id = 40001;
        EquipTips* card = EquipTips::create();
        card->setEquipInfo(role, piece, mode, nullptr, true);
        EXPECT_EQ(buttonsOf(card), captions) << "mode " << mode;
        EXPECT_THAT(textsOf(card), Contains("卖出: 60银两"));
    }
}

TEST_F(Tips, AGiftPackInTheBagIsUsedAndItsGainsRiseAfterTheTipHasClosed) {
    // The extra row sells for 0, which is why neither a price line nor a sell button is expected.
    package_item_t pack{31, 10003, 2};
    StuffTips* card = StuffTips::create();
    card->setStuffInfo(role, pack, nullptr);
    show(card);
    const std::vector<std::string> texts = textsOf(card);
    // Reward type 1 is experience.
    EXPECT_THAT(texts, Contains("经验 X 100"));
    EXPECT_THAT(texts, Contains("使用可获得"));
    EXPECT_THAT(texts, Not(Contains(testing::StartsWith("卖出"))));
    EXPECT_THAT(buttonsOf(card), testing::ElementsAre("使用")) << "a pack that sells for nothing cannot be sold";

    finger.tap(centreOf(buttonCaptioned(card, "使用")));
    EXPECT_EQ(holder(), nullptr);
    const size_t before = KvTopLayer::getInstance()->getChildrenCount();
    // The note carries a pointer to this local, which lives on past both posts.
    cli_user_use_item_out reply;
    reply.item_id = 10003;
    reply.results.push_back({0, 10001, 2});
    // Stands in for the server's answer to the use. The gains are shown on this note and not at
    // the tap, when the tip has already closed.
    NotificationCenter::sharedInstance()->post(note::SWAPCOMPLETE_NOTE, NotificeObject::create(&reply));
    frames(1);
    bool risen = false;
    for (const auto& child : KvTopLayer::getInstance()->getChildren()) {
        // The rising line is a label one level below a child of the top layer, hence the second
        // loop.
        for (const auto& line : child->getChildren()) {
            const auto* label = dynamic_cast<const LabelTTF*>(line.get());
            risen = risen || (label && label->getString() == "小还丹 X 2");
        }
    }
    EXPECT_TRUE(risen) << KvTopLayer::getInstance()->getChildrenCount() << " children, " << before << " before";

    // The wait ended with the first reply.
    const size_t after = KvTopLayer::getInstance()->getChildrenCount();
    // The same note again has to change nothing: the first reply ended the wait, and a second set
    // of gains would raise the count of children.
    NotificationCenter::sharedInstance()->post(note::SWAPCOMPLETE_NOTE, NotificeObject::create(&reply));
    EXPECT_EQ(KvTopLayer::getInstance()->getChildrenCount(), after);
}

TEST_F(Tips, AnItemTipNamesWhatTheExchangeNeedsAndWhatAMaterialForges) {
    package_item_t salve{5, 10010, 3};
    StuffTips* item = StuffTips::create();
    item->setStuffInfo(role, salve, nullptr);
    EXPECT_THAT(textsOf(item), Contains("需要道具: 铁矿石"));
    // The level of 5 and the price of 30 are the level and price_sell of the extra row.
    EXPECT_THAT(textsOf(item), Contains("需要等级: 5"));
    EXPECT_THAT(textsOf(item), Contains("卖出: 30银两"));
    EXPECT_THAT(buttonsOf(item), testing::ElementsAre("出售", "使用"));

    Retained<Seller> seller = make<Seller>();
    item->setSellCallback({seller.get(), &Seller::onSell});
    show(item);
    finger.tap(centreOf(buttonCaptioned(item, "出售")));
    EXPECT_EQ(seller->sold, (std::vector<int>{5, 10010, 3}));

    StuffTips* book = StuffTips::create();
    // This form takes an item ID in place of an owned stack. With a null role there is nobody to
    // use or sell it, so the card has texts alone.
    book->setStuffInfo(nullptr, 30002, 0, false);
    const std::vector<std::string> texts = textsOf(book);
    EXPECT_THAT(texts, Contains("铁矿石 X 5"));
    EXPECT_THAT(texts, Contains("材料需求:"));
    EXPECT_THAT(texts, Contains("装备需求: 青铜刀"));
    EXPECT_THAT(texts, Contains("可以打造出: 黑铁刀"));
    EXPECT_TRUE(buttonsOf(book).empty()) << "no role, no buttons";
}

TEST_F(Tips, AGiftPackWithoutAnExchangeShowsOnlyItsName) {
    GiftTips* card = GiftTips::create();
    card->setGiftInfo(10001);
    // With no exchange behind the item the name appears twice and nothing else does; a real pack
    // lists its gains with their numbers.
    EXPECT_EQ(textsOf(card), (std::vector<std::string>{"小还丹", "小还丹"}));
    GiftTips* pack = GiftTips::create();
    pack->setGiftInfo(10003);
    EXPECT_THAT(textsOf(pack), Contains("小还丹*2"));
}

TEST_F(Tips, TwoCardsStandSideBySideTenPointsApartWithTheirTopsAligned) {
    package_equipment_t worn;
    worn.item_id = 40001;
    package_equipment_t offered;
    offered.item_id = 40002;
    offered.attached[0] = {2, 15};
    EquipTips* first = EquipTips::create();
    first->setEquipInfo(role, offered, EquipTips::kInBag, nullptr, false);
    EquipTips* second = EquipTips::create();
    second->setEquipInfo(role, worn, EquipTips::kNoButtons, nullptr, false);
    // With equal heights, cards aligned by their centres or lower edges would pass the last check
    // too. The extra attribute makes the first card differ.
    ASSERT_NE(first->getContentSize().height, second->getContentSize().height);
    KvTipsLayer* layer = KvTipsLayer::create();
    layer->setTips(first, second);
    KvTopLayer::getInstance()->addChild(layer);
    frames(1);
    // The second card given to the layer stands on the left and the first on the right.
    const Rect left = second->boundingBox();
    const Rect right = first->boundingBox();
    EXPECT_FLOAT_EQ(right.minX() - left.maxX(), 10);
    EXPECT_FLOAT_EQ(right.maxY(), left.maxY());
}

TEST_F(Tips, TakingAPartnerAlongShowsTheNewPartnerAndClosesTheTip) {
    PartnerTips* card = PartnerTips::create();
    card->setContent({8, 60001, 1});
    // The card is filled with an item, and the partner it stands for is looked up from that.
    EXPECT_EQ(card->getPartnerId(), 1001);
    EXPECT_THAT(textsOf(card), Contains("唐婉"));
    EXPECT_THAT(textsOf(card), Contains("品质：绿色"));
    EXPECT_THAT(textsOf(card), Contains("武道"));
    show(card);
    // The note is posted directly, without a tap on a button, and with no object attached.
    NotificationCenter::sharedInstance()->post(note::USE_PARTNER_CARD_NOTE, nullptr);
    frames(1);
    EXPECT_EQ(holder(), nullptr);
    bool boxShown = false;
    for (const auto& child : KvTopLayer::getInstance()->getChildren()) {
        boxShown = boxShown || dynamic_cast<GetPartnerMessageBox*>(child.get()) != nullptr;
    }
    EXPECT_TRUE(boxShown);
}

TEST_F(Tips, ASkillTipShowsTheLevelOnItsIconAndHandsBothButtonsToTheOwner) {
    Retained<PartnerData> partner = PartnerData::create(1002);
    partner->equippedSkill.skill_id = 50001;
    // No level is set here, just experience: 2500 has to come out as LV.7 on the icon.
    partner->equippedSkill.exp = 2500;
    SkillTips* card = SkillTips::create();
    card->setSkill(partner, {owner.get(), &Owner::onBegin}, {owner.get(), &Owner::onEnd});
    show(card);
    EXPECT_THAT(buttonsOf(card), testing::ElementsAre("LV.7", "升级技能", "更换"));
    EXPECT_THAT(textsOf(card), Contains("技能附加伤害增加100"));
    // The tip closes on the tap, so afterwards this pointer serves just for the comparison with
    // the sender.
    KvButton* change = buttonCaptioned(card, "更换");
    finger.tap(centreOf(change));
    ASSERT_EQ(owner->calls.size(), 1U);
    EXPECT_EQ(owner->calls[0].kind, "end");
    EXPECT_EQ(owner->calls[0].sender, change);
    EXPECT_EQ(holder(), nullptr);
}

TEST_F(Tips, StrengtheningOpensTheForgeOnTheWornPieceAndNothingForOneNotWorn) {
    Retained<Town> town = make<Town>();
    // The manager gets a plain pointer, so it is cleared again at the end of the test, before the
    // town is released.
    GameManager::sharedInstance()->setCommunityLayer(town.get());
    role->setRoleId(7);
    package_equipment_t piece;
    piece.unique_id = 12;
    piece.item_id = 40001;
    // Piece and mode are the same for both cards; the difference lies in whether the role wears
    // the piece.
    EquipTips* loose = EquipTips::create();
    loose->setEquipInfo(role, piece, EquipTips::kWornChange, nullptr, false);
    show(loose);
    finger.tap(centreOf(buttonCaptioned(loose, "强化")));
    EXPECT_TRUE(town->opened.empty());
    ASSERT_NE(holder(), nullptr) << "a piece the role does not wear leaves the tip open";
    // The refused tip is still open and would otherwise spoil the null check after the second tap.
    holder()->removeFromParent();

    // The role has to wear the piece before the button is tapped, as the slot handed to the forge
    // is that of the worn piece.
    role->addEquipItem(piece);
    EquipTips* worn = EquipTips::create();
    worn->setEquipInfo(role, piece, EquipTips::kWornChange, nullptr, false);
    show(worn);
    finger.tap(centreOf(buttonCaptioned(worn, "强化")));
    EXPECT_THAT(town->opened, testing::ElementsAre(std::pair{102U, kSubLayerNewRoot}));
    EXPECT_THAT(town->hub->selected, testing::ElementsAre(std::pair{7, 1})) << "the blade is worn in slot 1";
    EXPECT_EQ(holder(), nullptr);
    GameManager::sharedInstance()->setCommunityLayer(nullptr);
}

TEST_F(Tips, ATappedBagSlotOpensItsTipWhichTheNextTapCloses) {
    struct Bag : Object {
        // With a price of 0 the count of 3 is shown as given. The slot is passed along as the cell
        // to mark.
        void onSlot(Node* slot) { KvTips::showItemTip(0, 10001, 0, 3, slot); }
    };
    Retained<Bag> bag = make<Bag>();
    BagItemButton* slot = BagItemButton::create("public/public_bag_frame.png", -20);
    slot->setEndCallback({bag.get(), &Bag::onSlot});
    place(slot, {100, 100});

    finger.tap({100, 100});
    ASSERT_NE(holder(), nullptr) << "the tap that opened the tip does not close it";
    EXPECT_NE(slot->getChildByTag(KvTips::kSelectionTag), nullptr);
    EXPECT_THAT(textsOf(holder()->getFirst()), Contains("数量: 3"));

    // Had the tap reached the slot as well, its callback would have opened a new tip, and holder
    // would not be null.
    finger.tap({100, 100});
    EXPECT_EQ(holder(), nullptr) << "the tip lay over the slot and took the tap";
    // The mark leaves the slot with the released card, one frame after the tip has closed.
    frames(1);
    EXPECT_EQ(slot->getChildByTag(KvTips::kSelectionTag), nullptr);
}
