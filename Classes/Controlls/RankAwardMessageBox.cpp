#include "Controlls/RankAwardMessageBox.h"

#include "Controlls/KvButton.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"

namespace {

constexpr float kTextSize = 20;
constexpr float kGap = 10;
// The plate spans the line of words and amounts, which starts 180 points left of the middle and, with large amounts,
// ends about 210 points right of it.
constexpr float kLineWidth = 440;
constexpr engine::Color kGold{255, 250, 0};

} // namespace

RankAwardMessageBox* RankAwardMessageBox::create(int silver, int innerForce, const Handler& claim) {
    auto* box = engine::make<RankAwardMessageBox>();
    if (!box->init("领取奖励", nullptr, false, claim, {})) {
        return nullptr;
    }
    box->getOkButton()->setVisible(false);
    const engine::Size window = box->windowSize();
    const engine::Point middle = window.center();
    box->addPlate(middle + engine::Point{0, 20}, kLineWidth);
    engine::LabelTTF* words =
        box->addText("当前排名奖励：银两", kTextSize, middle + engine::Point{-180, 20}, engine::kAnchorLeft);
    // The amounts follow the words on their line.
    float x = words->getContentSize().width;
    const auto follow = [words, &x](const std::string& text, bool amount, float gap) {
        engine::LabelTTF* part = engine::LabelTTF::create(text, kFont, kTextSize);
        part->setAnchorPoint(engine::kAnchorBottomLeft);
        part->setPosition(x + gap, 0);
        if (amount) {
            part->setColor(kGold);
        }
        words->addChild(part);
        x += gap + part->getContentSize().width;
    };
    follow(engine::format("%d", silver), true, 0);
    follow("内功值", false, kGap);
    follow(engine::format("%d", innerForce), true, 0);

    box->addCloseButton({box, &RankAwardMessageBox::onClose});
    engine::Node* claimButton =
        box->addRedButton(middle + engine::Point{0, -80}, "领取奖励", {box, &RankAwardMessageBox::onFunc1});
    // Named for the players' scripts: the box's title reads the same.
    claimButton->setName("BtnClaim");
    return box;
}

void RankAwardMessageBox::onClose(engine::Node* /*sender*/) {
    TouchLayer::removeFromParent();
}
