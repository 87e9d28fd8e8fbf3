/*
 * Adds the parts of a loading display to a parent, the bar after its slot so that it is drawn over
 * it.
 */
#include "Controlls/LoadingProgress.h"

#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"
#include "Global.h"

namespace {

constexpr float kHintSize = 20;

} // namespace

engine::ProgressTimer* LoadingProgress::addBar(engine::Node* parent, engine::Point at) {
    engine::Sprite* slot = engine::Sprite::create("PnlCommunityResource/progress_slot.png");
    slot->setPosition(at);
    parent->addChild(slot);
    engine::ProgressTimer* bar =
        engine::ProgressTimer::create(engine::Sprite::create("PnlCommunityResource/progress_bar.png"));
    bar->setType(engine::ProgressTimer::Type::Bar);
    // The midpoint at x 0 pins the left edge, and the change rate lets only the width follow the
    // percentage.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(at);
    parent->addChild(bar);
    return bar;
}

engine::LabelTTF* LoadingProgress::addHint(engine::Node* parent, engine::Point at, int32_t draw) {
    // The remainder keeps the index in range: with 7 hints, a draw of 16 picks index 2. The list
    // must not be empty.
    const size_t pick = static_cast<size_t>(draw) % Global::_str_loading_words.size();
    engine::LabelTTF* hint = engine::LabelTTF::create(Global::_str_loading_words[pick], "Arial-BoldMT", kHintSize);
    hint->setPosition(at);
    parent->addChild(hint);
    return hint;
}
