/*
 * Asks how many of an article to buy, with minus and plus buttons around a count and a total price
 * beneath. The steppers change the count and call refresh, which rewrites both labels. On
 * confirmation the count travels to the caller's handler as the tag of the pressed button, so that
 * handler must read it from its sender.
 */
#include "Controlls/GoodsCountMessageBox.h"

#include "Controlls/DxUtils.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvDownButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/Pictures.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"

namespace {

constexpr float kMessageRise = 40;
constexpr float kTitleBelowTop = 10;
constexpr float kTextSize = 20;
constexpr float kStepperBeside = 30;
constexpr float kTotalInset = 20;
constexpr engine::Color kAmountColour{255, 255, 0};
constexpr engine::Color kTotalWordColour{242, 190, 106};

} // namespace

GoodsCountMessageBox* GoodsCountMessageBox::create(const char* title, const char* goodsName, int unitCost,
                                                   const Handler& ok, const Handler& cancelHandler) {
    auto* box = engine::make<GoodsCountMessageBox>();
    if (!box->init(title, goodsName, true, ok, cancelHandler)) {
        return nullptr;
    }
    box->setBtnText(1, "购买");
    box->setBtnText(2, "取消");
    // The buttons are pointed at this class's own handlers, which pass on to the base's onFunc1
    // and onFunc2; OK needs the detour to write the count first.
    box->getOkButton()->setEndCallback({box, &GoodsCountMessageBox::onOK});
    box->getCancelButton()->setEndCallback({box, &GoodsCountMessageBox::onCancel});
    const engine::Size window = box->windowSize();
    if (engine::LabelTTF* text = box->getMsgLabel()) {
        text->setPositionY(text->getPositionY() + kMessageRise);
        text->setHorizontalAlignment(engine::TextAlignment::Center);
        // Replaces the bare goods name given to init with the full question; a null name leaves
        // the quotes empty.
        text->setString(engine::format("您购买\"%s\"的数量", goodsName ? goodsName : ""));
    }
    if (engine::LabelTTF* heading = box->getTitleLabel()) {
        heading->setAnchorPoint(engine::kAnchorTop);
        heading->setPosition(window.width / 2, window.height - kTitleBelowTop);
    }

    engine::Sprite* countBack = box->addPicture(kCountImage, window.center() + engine::Point{0, 20});
    countBack->setColor(kAmountColour);
    const engine::Size back = countBack->getContentSize();
    box->m_countLabel = engine::LabelTTF::create("", kFont, kTextSize);
    box->m_countLabel->setColor(kAmountColour);
    box->m_countLabel->setPosition(back.center());
    countBack->addChild(box->m_countLabel);
    // Holding either repeats, so they act on the press.
    const int stepperPriority = box->getPrority() - 1;
    box->m_minus = KvDownButton::create(kMinusImage, kMinusPressedImage, stepperPriority);
    // Positions are relative to the count's background: if that is 100 wide, minus sits at x = -30
    // and plus at x = 130, both outside it.
    box->m_minus->setPosition(-kStepperBeside, back.height / 2);
    box->m_minus->setBeginCallback({box, &GoodsCountMessageBox::onReduceClick});
    countBack->addChild(box->m_minus);
    box->m_plus = KvDownButton::create(kPlusImage, kPlusPressedImage, stepperPriority);
    box->m_plus->setName("BtnIncrease");
    box->m_plus->setPosition(back.width + kStepperBeside, back.height / 2);
    box->m_plus->setBeginCallback({box, &GoodsCountMessageBox::onAddClick});
    countBack->addChild(box->m_plus);

    engine::Sprite* totalBack = box->addPicture(kTotalImage, window.center() + engine::Point{0, -30});
    const float totalMiddle = totalBack->getContentSize().height / 2;
    engine::LabelTTF* words = engine::LabelTTF::create("总价：", kFont, kTextSize);
    words->setAnchorPoint(engine::kAnchorLeft);
    words->setColor(kTotalWordColour);
    words->setPosition(kTotalInset, totalMiddle);
    totalBack->addChild(words);
    box->m_total = engine::LabelTTF::create("", kFont, kTextSize);
    box->m_total->setAnchorPoint(engine::kAnchorLeft);
    box->m_total->setColor(kAmountColour);
    // Starts where the caption ends: a caption 60 wide puts the amount at x = 20 + 60 = 80.
    box->m_total->setPosition(kTotalInset + words->getContentSize().width, totalMiddle);
    totalBack->addChild(box->m_total);

    box->m_cost = unitCost;
    // Needs both labels and the cost in place, so it comes last; it fills the labels created empty
    // above.
    box->refresh();
    return box;
}

GoodsCountMessageBox::~GoodsCountMessageBox() = default;

engine::LabelTTF* GoodsCountMessageBox::getCountLabel() const {
    return m_countLabel;
}

engine::LabelTTF* GoodsCountMessageBox::getTotalLabel() const {
    return m_total;
}

KvDownButton* GoodsCountMessageBox::getMinusButton() const {
    return m_minus;
}

KvDownButton* GoodsCountMessageBox::getPlusButton() const {
    return m_plus;
}

// Must follow each change of count or cost, as the labels hold plain text: a cost of 50 and a
// count of 3 show "3" and "150 黄金".
void GoodsCountMessageBox::refresh() {
    m_countLabel->setString(engine::format("%d", m_count));
    m_total->setString(engine::format("%d 黄金", m_cost * m_count));
}

void GoodsCountMessageBox::onReduceClick(engine::Node* /*sender*/) {
    // The count is not lowered below 1, so a press at 1 changes nothing.
    if (m_count > 1) {
        --m_count;
    }
    refresh();
}

void GoodsCountMessageBox::onAddClick(engine::Node* /*sender*/) {
    // A limit below 1 means no limit. With a limit of 5, a press at 4 gives 5, and the next one
    // leaves 5 and shows the tip.
    if (m_limit < 1 || m_count < m_limit) {
        ++m_count;
    } else {
        KvTopLayer::getInstance()->ShowTip(engine::format("最多只能购买%d个该商品!", m_limit).c_str());
    }
    refresh();
}

void GoodsCountMessageBox::onOK(engine::Node* sender) {
    if (sender != nullptr) {
        // Set before onFunc1 runs, because the handler finds the count there; this overwrites
        // whatever tag the button had.
        sender->setTag(m_count);
    }
    onFunc1(sender);
}

void GoodsCountMessageBox::onCancel(engine::Node* sender) {
    // Passes the sender on with its tag untouched, so a cancel handler cannot take a count from
    // it.
    onFunc2(sender);
}
