/*
 * Writes the player's amounts into labels and later compares them with the amounts read afresh
 * from UserData. The tag written by show is what refresh compares, so show has to run once before
 * refresh can tell a change. A changed label keeps its old tag and text until show next runs,
 * normally at the end of its blink.
 */
#include "Controlls/WalletLabels.h"

#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Scene/LabelTTF.h"
#include "Player/UserData.h"

namespace {

const engine::Color kSteady{255, 255, 255};
const engine::Color kChanged{255, 0, 0};

uint32_t amountOf(WalletLabels::Amount amount) {
    const UserData* user = UserData::sharedInstance();
    switch (amount) {
    case WalletLabels::Amount::kGold:
        return user->getGold();
    case WalletLabels::Amount::kSilver:
        return user->getyxb();
    case WalletLabels::Amount::kPower:
        return user->getPower();
    }
    return 0;
}

} // namespace

void WalletLabels::add(engine::LabelTTF* label, Amount amount) {
    if (label) {
        m_labels.emplace_back(label, amount);
    }
}

void WalletLabels::show() {
    for (const auto& [held, amount] : m_labels) {
        if (engine::LabelTTF* label = held.get()) {
            const uint32_t value = amountOf(amount);
            // The tag keeps the full amount because the text is shortened; the cast back in
            // refresh restores values above the int32 range.
            label->setTag(static_cast<int32_t>(value));
            label->setVisible(true);
            label->setColor(kSteady);
            label->setString(UserData::getShortNum(value));
        }
    }
}

void WalletLabels::showAfterBlink([[maybe_unused]] engine::Node* sender) {
    show();
}

void WalletLabels::refresh() {
    for (const auto& [held, amount] : m_labels) {
        engine::LabelTTF* label = held.get();
        if (!label || static_cast<uint32_t>(label->getTag()) == amountOf(amount)) {
            continue;
        }
        // A refresh during a blink starts it over, since the tag is still the old one; otherwise
        // two sequences would run on the label.
        label->stopAllActions();
        label->setColor(kChanged);
        label->runAction(engine::Sequence::create({engine::Blink::create(kBlinkSeconds, kBlinks),
                                                   engine::CallFunc::create({this, &WalletLabels::showAfterBlink})}));
    }
}
