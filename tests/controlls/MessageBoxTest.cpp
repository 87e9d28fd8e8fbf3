/*
 * Opens message boxes on the top overlay, taps them with a simulated finger, and checks which
 * handler was called, what the labels say and whether the box has closed. The handlers belong to a
 * recording Owner, so a confirm shows up as a "begin" call and a cancel as an "end" call. The
 * overlay, the user data and the game manager are shared singletons, so the fixtures set up the
 * state they need before a test, and the overlay and the town are taken away again afterwards.
 */
#include "BattleScene/SubLayer/ArenaResultLayer.h"
#include "Controlls/BuyMessageBox.h"
#include "Controlls/GetPartnerMessageBox.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/GoodsCountMessageBox.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvDownButton.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvToggleButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PartnerHubTabs.h"
#include "Controlls/RankAwardMessageBox.h"
#include "Controlls/RemindMessageBox.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "GameManager.h"
#include "Player/UserData.h"
#include "TownHub.h"
#include "tests/controlls/FakeTown.h"
#include "tests/controlls/TopBoxes.h"
#include "tests/controlls/Touches.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

/// The box's button in window points.
Point where(const Node* button) {
    // The centre is taken in the button's own coordinates and then converted, so the result can be
    // handed straight to the finger wherever the box has placed the button.
    return button->convertToWorldSpace(button->getContentSize().center());
}

/// What a node and everything on it cover on the screen, from the lowest to the highest point.
Rect coverOf(const Node* node) {
    // Works recursively: the node's own rectangle is widened by what each child covers, so
    // children that stick out count. A node spanning x 0 to 100 with a child spanning 90 to 130
    // gives 0 to 130. Visibility is not looked at.
    const Point low = node->convertToWorldSpace({0, 0});
    const Point high = node->convertToWorldSpace({node->getContentSize().width, node->getContentSize().height});
    Rect cover{low, {high.x - low.x, high.y - low.y}};
    for (const auto& child : node->getChildren()) {
        const Rect inner = coverOf(child.get());
        const float left = std::min(cover.minX(), inner.minX());
        const float bottom = std::min(cover.minY(), inner.minY());
        const float right = std::max(cover.maxX(), inner.maxX());
        const float top = std::max(cover.maxY(), inner.maxY());
        cover = Rect{{left, bottom}, {right - left, top - bottom}};
    }
    return cover;
}

/// The label plate on a box's window.
const Node* plateOf(BaseMessageBox& box) {
    // Only direct children of the window are searched and the first Scale9Sprite wins. Without one
    // the result is null, which the caller has to check before measuring.
    for (const auto& child : box.getWindow()->getChildren()) {
        if (dynamic_cast<const Scale9Sprite*>(child.get())) {
            return child.get();
        }
    }
    return nullptr;
}

// A button without a label gives an empty string, so a comparison fails with a readable message
// instead of dereferencing null.
std::string captionOf(const KvButton* button) {
    return button->getLbl() ? button->getLbl()->getString() : "";
}

/// A running scene with the top overlay, where boxes open.
class Boxes : public OnStage {
protected:
    // The base fixture goes first because the overlay is put on its scene. TearDown runs the other
    // way round, taking the overlay off before the base fixture ends.
    void SetUp() override {
        OnStage::SetUp();
        putTopLayerOn(scene);
        frames(1);
    }
    void TearDown() override {
        takeTopLayerOff();
        OnStage::TearDown();
    }
    // Adds the box and lets one frame pass before the test touches it. The same pointer comes back
    // with its own type; tests keep it in a Retained because they still question the box after it
    // has closed.
    template <class Box>
    Box* open(Box* box) {
        KvTopLayer::getInstance()->addChild(box);
        frames(1);
        return box;
    }
    // A box counts as closed once it has been detached from its parent, so this may only be asked
    // of a box the test still holds.
    bool isOpen(const Node* box) const { return box->getParent() != nullptr; }

    // Must stay above the two handlers: members are initialised in declaration order, and both
    // handlers read owner.get() in their initialisers.
    Retained<Owner> owner = make<Owner>();
    BaseMessageBox::Handler ok{owner.get(), &Owner::onBegin};
    BaseMessageBox::Handler cancel{owner.get(), &Owner::onEnd};
};

} // namespace

TEST_F(Boxes, AConfirmBoxHasOneCentredButtonThatConfirmsAndCloses) {
    Retained<KvMessageBox> box =
        open(KvMessageBox::create(KvMessageBox::kConfirm, "提示", "确定要离开吗？", ok, cancel));
    KvButton* button = box->getOkButton();
    EXPECT_EQ(box->getCancelButton(), nullptr);
    EXPECT_EQ(captionOf(button), "确定");
    EXPECT_FLOAT_EQ(where(button).x, 480);

    // Text 2 belongs to the cancel button. This type has none, so the call must leave the OK
    // caption alone.
    box->setBtnText(2, "取消");
    EXPECT_EQ(captionOf(button), "确定") << "a box without a cancel button has nothing to rename";

    finger.tap(where(button));
    ASSERT_EQ(owner->calls.size(), 1U);
    EXPECT_EQ(owner->calls[0].kind, "begin");
    EXPECT_EQ(owner->calls[0].sender, button);
    EXPECT_FALSE(isOpen(box));
}

TEST_F(Boxes, ATwoButtonBoxConfirmsOnTheLeftAndCancelsOnTheRight) {
    Retained<KvMessageBox> box =
        open(KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "提示", "确定要离开吗？", ok, cancel));
    EXPECT_EQ(captionOf(box->getOkButton()), "确定");
    EXPECT_EQ(captionOf(box->getCancelButton()), "取消");
    EXPECT_LT(where(box->getOkButton()).x, where(box->getCancelButton()).x);

    finger.tap(where(box->getCancelButton()));
    ASSERT_EQ(owner->calls.size(), 1U);
    EXPECT_EQ(owner->calls[0].kind, "end");
    EXPECT_FALSE(isOpen(box));

    // The only button of this type carries the cancel caption, yet it is reached through
    // getOkButton() and calls the ok handler. The owner still holds the "end" call from the first
    // box, hence the look at the last call.
    Retained<KvMessageBox> single =
        open(KvMessageBox::create(KvMessageBox::kCancelOnly, "提示", "无法连接", ok, cancel));
    EXPECT_EQ(captionOf(single->getOkButton()), "取消");
    finger.tap(where(single->getOkButton()));
    EXPECT_EQ(owner->calls.back().kind, "begin") << "the one button of type 2 reports as OK";
}

TEST_F(Boxes, TheBoxOnTopTakesTouchesFirstAndNothingBehindGetsAny) {
    KvButton* screenButton = KvButton::create("public/public_btn_red.png", -20);
    // The screen, the lower box and the upper box each report to an owner of their own, which is
    // how the test tells who received a touch.
    Retained<Owner> screen = make<Owner>();
    screenButton->setEndCallback({screen.get(), &Owner::onEnd});
    place(screenButton, {480, 240});

    Retained<KvMessageBox> first = open(KvMessageBox::create(KvMessageBox::kConfirm, "第一", "一", ok, cancel));
    Retained<Owner> second = make<Owner>();
    Retained<KvMessageBox> top = open(KvMessageBox::create(
        KvMessageBox::kConfirm, "第二", "二", {second.get(), &Owner::onBegin}, {second.get(), &Owner::onEnd}));
    // Both OK buttons lie on the same point, so the tap below is decided by the order of the boxes
    // and not by their position.
    ASSERT_EQ(where(first->getOkButton()), where(top->getOkButton()));

    // Lands away from the OK buttons. The counts after the next tap show that it reached no
    // handler, neither in the upper box nor in the one beneath.
    finger.tap({40, 40});
    finger.tap(where(top->getOkButton()));
    EXPECT_EQ(second->count("begin"), 1U);
    EXPECT_TRUE(owner->calls.empty());
    EXPECT_TRUE(isOpen(first));
    EXPECT_FALSE(isOpen(top));

    finger.tap(where(first->getOkButton()));
    EXPECT_EQ(owner->count("begin"), 1U);
    EXPECT_TRUE(screen->calls.empty()) << "the screen's button lay under both boxes";
    // With both boxes gone the button under them answers, which proves that its earlier silence
    // came from the boxes and not from a button that never worked.
    finger.tap({480, 240});
    EXPECT_EQ(screen->count("end"), 1U);
}

TEST_F(Boxes, AQuestionAskedBeforeTheNetworkWaitLiesOverTheSpinnerAndIsAnswered) {
    KvButton* screenButton = KvButton::create("public/public_btn_red.png", -20);
    Retained<Owner> screen = make<Owner>();
    screenButton->setEndCallback({screen.get(), &Owner::onEnd});
    place(screenButton, {100, 100});
    // As the town's settings ask before the return to login: a box of their own priority on the overlay.
    Retained<KvMessageBox> box =
        open(KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "", "是否返回到登陆界面？", ok, cancel));
    // The priority changes while the box is already open, so it has to take effect on a box that
    // is in use.
    box->setPrority(-22);
    KvTopLayer* top = KvTopLayer::getInstance();
    top->ShowWaiting();
    frames(1);
    Node* spinner = top->getChildByTag(KvTopLayer::kWaitingTag);
    ASSERT_NE(spinner, nullptr);

    // The spinner was added after the box, so insertion order alone would put it on top; its lower
    // z order keeps the question readable.
    EXPECT_LT(spinner->getZOrder(), box->getZOrder()) << "the box is drawn over the spinner";

    finger.tap({100, 100});
    EXPECT_TRUE(screen->calls.empty()) << "the box and the spinner both keep the screen from its touches";
    finger.tap(where(box->getOkButton()));
    ASSERT_EQ(owner->calls.size(), 1U);
    EXPECT_EQ(owner->calls[0].kind, "begin");
    EXPECT_FALSE(isOpen(box));

    // Answering the box must not lift the block, because the wait is still going on. Only
    // RemoveWaiting() gives the screen its touches back.
    finger.tap({100, 100});
    EXPECT_TRUE(screen->calls.empty()) << "with the box answered, the spinner blocks the screen again";
    top->RemoveWaiting();
    frames(1);
    finger.tap({100, 100});
    EXPECT_EQ(screen->count("end"), 1U);
}

TEST_F(Boxes, AHandlerMayOpenTheNextBox) {
    // The handler adds a second box to the overlay while the first is still dealing with its tap.
    // Chain retains the new box so that it can be examined after closing, and its empty handlers
    // check that a box closes with no one to call.
    struct Chain : Object {
        Retained<KvMessageBox> next;
        void onFirst() {
            next = KvMessageBox::create(KvMessageBox::kConfirm, "", "再来", {}, {});
            KvTopLayer::getInstance()->addChild(next);
        }
    };
    Retained<Chain> chain = make<Chain>();
    Retained<KvMessageBox> box =
        open(KvMessageBox::create(KvMessageBox::kConfirm, "", "一", {chain.get(), &Chain::onFirst}, {}));
    finger.tap(where(box->getOkButton()));
    ASSERT_NE(chain->next, nullptr);
    EXPECT_TRUE(isOpen(chain->next));
    finger.tap(where(chain->next->getOkButton()));
    EXPECT_FALSE(isOpen(chain->next));
}

namespace {

// Silenced kinds are kept in the shared user data. They are cleared before each test, since a kind
// left over from another test would stop its box from opening.
class Reminders : public Boxes {
protected:
    void SetUp() override {
        Boxes::SetUp();
        UserData::sharedInstance()->reminders.clear();
    }
};

} // namespace

TEST_F(Reminders, ConfirmingWithTheTickSilencesTheKindForTheLogin) {
    Retained<RemindMessageBox> box =
        RemindMessageBox::create(RemindMessageBox::kTrainingCoolDown, "花费10黄金清除冷却？", ok, cancel);
    EXPECT_FALSE(RemindMessageBox::isSilenced(RemindMessageBox::kTrainingCoolDown));
    // These boxes are not passed to open(): showMessageBox() itself decides whether to appear and
    // returns true if it did.
    ASSERT_TRUE(box->showMessageBox());
    frames(1);
    // The tick is on from the start, so confirming without touching it is enough to silence the
    // kind.
    EXPECT_TRUE(box->getTickBox()->getTurnOn());
    finger.tap(where(box->getOkButton()));
    EXPECT_TRUE(RemindMessageBox::isSilenced(RemindMessageBox::kTrainingCoolDown));

    Retained<RemindMessageBox> again =
        RemindMessageBox::create(RemindMessageBox::kTrainingCoolDown, "花费10黄金清除冷却？", ok, cancel);
    // For a silenced kind the call returns false and runs the ok handler at once. That makes two
    // "begin" calls: one from the tap above and one from here.
    EXPECT_FALSE(again->showMessageBox());
    ASSERT_EQ(owner->count("begin"), 2U);
    EXPECT_EQ(owner->calls.back().sender, nullptr) << "confirmed on its own, without a button";
    EXPECT_FALSE(isOpen(again));
    EXPECT_FALSE(RemindMessageBox::isSilenced(RemindMessageBox::kUpgradeEquipment));
}

TEST_F(Reminders, UntickingOrCancellingRemembersNothing) {
    Retained<RemindMessageBox> box = RemindMessageBox::create(RemindMessageBox::kSellItems, "出售？", ok, cancel);
    box->showMessageBox();
    frames(1);
    // The words beside the tick box belong to it.
    KvToggleButton* tick = box->getTickBox();
    finger.tap(tick->convertToWorldSpace({150, 11}));
    EXPECT_FALSE(tick->getTurnOn());
    finger.tap(where(box->getOkButton()));
    EXPECT_EQ(owner->count("begin"), 1U);
    EXPECT_FALSE(RemindMessageBox::isSilenced(RemindMessageBox::kSellItems));

    // This box can appear because the unticked confirmation stored nothing. Its tick is left on,
    // so the check after the cancel shows that the tick counts only together with a confirmation.
    Retained<RemindMessageBox> cancelled = RemindMessageBox::create(RemindMessageBox::kSellItems, "出售？", ok, cancel);
    cancelled->showMessageBox();
    frames(1);
    finger.tap(where(cancelled->getCancelButton()));
    EXPECT_EQ(owner->count("end"), 1U);
    EXPECT_FALSE(RemindMessageBox::isSilenced(RemindMessageBox::kSellItems));
}

TEST_F(Boxes, TheCountBoxStepsWithinItsLimitAndHandsTheCountOver) {
    Retained<GoodsCountMessageBox> box = open(GoodsCountMessageBox::create("购买", "小还丹", 20, ok, cancel));
    EXPECT_EQ(box->getMsgLabel()->getString(), "您购买\"小还丹\"的数量");
    // The count starts at 1 and cannot go below it, so minus changes nothing here.
    finger.tap(where(box->getMinusButton()));
    EXPECT_EQ(box->getBuyCount(), 1);
    for (int i = 0; i < 5; ++i) {
        finger.tap(where(box->getPlusButton()));
    }
    // Five steps up from 1 give 6, and at a price of 20 the total reads 120.
    EXPECT_EQ(box->getBuyCount(), 6) << "no limit by default";
    EXPECT_EQ(box->getCountLabel()->getString(), "6");
    EXPECT_EQ(box->getTotalLabel()->getString(), "120 黄金");

    box->setBuyCountLimit(5);
    box->setBuyCount(5);
    // A refused step adds its notice to the overlay as one more child, so the number of children
    // is noted before the tap.
    const size_t toasts = KvTopLayer::getInstance()->getChildrenCount();
    finger.tap(where(box->getPlusButton()));
    EXPECT_EQ(box->getBuyCount(), 5);
    EXPECT_EQ(KvTopLayer::getInstance()->getChildrenCount(), toasts + 1);
    bool toldTheLimit = false;
    for (const auto& child : KvTopLayer::getInstance()->getChildren()) {
        // Children without a text under this tag, such as the box itself, give null and are passed
        // over.
        if (auto* text = child->getChildByTag<LabelTTF>(KvTopLayer::kTipTextTag)) {
            toldTheLimit = toldTheLimit || text->getString() == "最多只能购买5个该商品!";
        }
    }
    EXPECT_TRUE(toldTheLimit);

    finger.tap(where(box->getMinusButton()));
    KvButton* buy = box->getOkButton();
    finger.tap(where(buy));
    ASSERT_EQ(owner->count("begin"), 1U);
    EXPECT_EQ(owner->calls[0].sender, buy);
    // The chosen count travels to the handler in the tag of the button that was tapped: 5, less
    // one step down, is 4.
    EXPECT_EQ(owner->calls[0].sender->getTag(), 4);
}

TEST_F(Boxes, APurchaseBoxShowsCountAndPriceInItsCurrency) {
    Retained<BuyMessageBox> box =
        open(BuyMessageBox::create("确定购买？", "public/gold.png", 3, 150, true, ok, cancel));
    std::vector<std::string> texts;
    for (const auto& child : box->getWindow()->getChildren()) {
        if (auto* label = dynamic_cast<LabelTTF*>(child.get())) {
            texts.push_back(label->getString());
        }
    }
    // The price is shown as handed in: 150 for 3 pieces stays 150 and is not multiplied to 450.
    // Other labels in the window and their order do not matter.
    EXPECT_THAT(texts, testing::IsSupersetOf({"X3", "本次消费：", "150黄金"}));
    EXPECT_EQ(captionOf(box->getOkButton()), "购买");
}

namespace {

// The boxes find the town through the game manager. TearDown sets it back to null so that the
// singleton does not keep pointing at this test's town.
class TownBoxes : public Boxes {
protected:
    void SetUp() override {
        Boxes::SetUp();
        GameManager::sharedInstance()->setCommunityLayer(town.get());
    }
    void TearDown() override {
        GameManager::sharedInstance()->setCommunityLayer(nullptr);
        Boxes::TearDown();
    }
    Retained<Town> town = make<Town>();
};

} // namespace

TEST_F(TownBoxes, ANewPartnerLeadsToThePartnerHubOnItsTab) {
    Retained<GetPartnerMessageBox> box = open(GetPartnerMessageBox::create(1001));
    EXPECT_FALSE(box->getOkButton()->isVisible());
    std::vector<std::string> texts;
    for (const auto& child : box->getWindow()->getChildren()) {
        if (auto* label = dynamic_cast<LabelTTF*>(child.get())) {
            texts.push_back(label->getString());
        }
    }
    EXPECT_THAT(texts, testing::Contains("唐婉"));

    // The usual OK button is hidden on this card, so the tap goes to a point 130 below the
    // window's centre.
    finger.tap(where(box->getWindow()) + Point{0, -130});
    // Exactly one screen may be opened: 106, as a new root. The gold box further down opens its
    // screen on top of the current one instead.
    EXPECT_THAT(town->opened, testing::ElementsAre(std::pair{106U, kSubLayerNewRoot}));
    EXPECT_EQ(town->hub->chosen, town->hub->tab.get());
    EXPECT_FALSE(isOpen(box));
}

TEST_F(TownBoxes, ClosingTheCardsCallsNoOneAndTheRankRewardIsClaimedByItsButton) {
    Retained<GetPartnerMessageBox> card = open(GetPartnerMessageBox::create(9999));
    // The award boxes below are tapped at points worked out from this card's window size, so the
    // test relies on their windows having matching dimensions.
    const Size window = card->getWindow()->getContentSize();
    finger.tap(card->getWindow()->convertToWorldSpace({window.width - 30, window.height - 30}));
    EXPECT_FALSE(isOpen(card)) << "an unknown partner still gives a card that closes";
    EXPECT_TRUE(town->opened.empty());

    Retained<RankAwardMessageBox> award = open(RankAwardMessageBox::create(5000, 300, ok));
    finger.tap(award->getWindow()->convertToWorldSpace({window.width - 30, window.height - 30}));
    EXPECT_FALSE(isOpen(award));
    // The corner only closes the box; the reward handler runs only for the tap 80 below the
    // centre.
    EXPECT_TRUE(owner->calls.empty());

    Retained<RankAwardMessageBox> claimed = open(RankAwardMessageBox::create(5000, 300, ok));
    finger.tap(claimed->getWindow()->convertToWorldSpace({window.width / 2, window.height / 2 - 80}));
    EXPECT_EQ(owner->count("begin"), 1U);
    EXPECT_FALSE(isOpen(claimed));
}

TEST_F(TownBoxes, TooLittleGoldLeadsToTheRechargeScreenOverTheCurrentOne) {
    GoldGuideMessageBox::showGetGuideLayer("黄金不足，是否充值？");
    frames(1);
    // The static call hands no box back, so the overlay is searched and the first match is kept.
    GoldGuideMessageBox* box = nullptr;
    for (const auto& child : KvTopLayer::getInstance()->getChildren()) {
        box = box ? box : dynamic_cast<GoldGuideMessageBox*>(child.get());
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitleLabel()->getString(), "提示");
    EXPECT_EQ(captionOf(box->getOkButton()), "充值");
    finger.tap(where(box->getOkButton()));
    EXPECT_THAT(town->opened, testing::ElementsAre(std::pair{112U, kSubLayerOnTop}));
}

TEST_F(TownBoxes, ALabelPlateHoldsTheWholeRowItBacks) {
    // Large amounts: the row is at its longest.
    Retained<RankAwardMessageBox> award = open(RankAwardMessageBox::create(1234567, 99999, {}));
    Retained<ArenaResultLayer> arena = open(ArenaResultLayer::create(true, 1234567, 99999, {}));
    // A window child belongs to the row if it crosses the plate's middle line. With a plate from y
    // 100 to 140 the line is 120: a label from 110 to 130 counts, one from 125 to 150 does not.
    const auto rowOf = [](BaseMessageBox& box, const Node* plate) {
        std::vector<Rect> row;
        for (const auto& child : box.getWindow()->getChildren()) {
            const Rect cover = coverOf(child.get());
            const float middle = coverOf(plate).midY();
            if (child.get() != plate && cover.minY() < middle && cover.maxY() > middle) {
                row.push_back(cover);
            }
        }
        return row;
    };
    // The casts give both entries one type, without which the braced list could not be deduced.
    for (BaseMessageBox* box : {static_cast<BaseMessageBox*>(award.get()), static_cast<BaseMessageBox*>(arena.get())}) {
        const Node* plate = plateOf(*box);
        ASSERT_NE(plate, nullptr);
        const Rect back = coverOf(plate);
        const std::vector<Rect> row = rowOf(*box, plate);
        // An empty row would let the loop below pass without comparing anything.
        EXPECT_FALSE(row.empty());
        for (const Rect& part : row) {
            EXPECT_LE(back.minX(), part.minX());
            EXPECT_GE(back.maxX(), part.maxX());
        }
    }
}
