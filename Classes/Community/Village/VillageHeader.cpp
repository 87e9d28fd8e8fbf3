/*
 * Builds and fills the row of currency boxes that screens place in their header. The order of
 * kCurrencies, of the array from currentAmounts() and of the labels must agree, since values are
 * matched to boxes by index alone.
 */
#include "Community/Village/VillageHeader.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Player/UserData.h"

using namespace engine;

namespace village {

namespace {

constexpr int32_t kAmountLabelTag = 777;
// The currency item of each box, in the row's order.
constexpr std::array<int, 4> kCurrencies{2, 0, 4, 3};

// The box holds the label as its child; the caller only gets a pointer through the reference, to
// be used while the box lives.
Node* createAmountNode(int itemId, LabelTTF*& label) {
    Sprite* box = Sprite::create("public/public_num_bg.png");
    const float half = box->getContentSize().height / 2;
    Sprite* icon = Sprite::createWithSpriteFrameName(format("item_%d.png", itemId));
    icon->setAnchorPoint({0, 0.5f});
    icon->setPosition(0, half);
    icon->setScale(0.5f);
    box->addChild(icon);
    label = LabelTTF::create("0", "Arial-BoldMT", 18);
    label->setPosition(74, half);
    box->addChild(label, 1, kAmountLabelTag);
    return box;
}

} // namespace

Node* createInfoPanel(AmountLabels& labels) {
    Node* panel = Node::create();
    for (size_t i = 0; i < kCurrencies.size(); ++i) {
        Node* box = createAmountNode(kCurrencies[i], labels[i]);
        box->setAnchorPoint({0, 0});
        // Boxes stand at 0, 160, 320 and 480, which fills the width of 640 set below.
        box->setPosition(160 * static_cast<float>(i), 0);
        panel->addChild(box);
    }
    panel->setContentSize({640, 40});
    return panel;
}

Amounts currentAmounts() {
    const UserData* user = UserData::sharedInstance();
    return {user->getGold(), user->getyxb(), user->getNerveValue(), user->getPower()};
}

void showAmounts(const AmountLabels& labels, const Amounts& amounts) {
    for (size_t i = 0; i < labels.size(); ++i) {
        // Lets a caller refresh before createInfoPanel() has run, as long as its labels start as
        // null.
        if (!labels[i]) {
            continue;
        }
        // Gold and silver shorten large amounts; nerve points and power show whole.
        labels[i]->setString(i < 2 ? UserData::getShortNum(amounts[i]) : format("%u", amounts[i]));
    }
}

} // namespace village
