/*
 * Runs the overlay that outlives the scenes and shows the wait spinner and the toasts on it. The
 * spinner is made once in init and then added and removed as needed, its tag telling whether it is
 * up. Each toast is a new node that carries its own action sequence and removes itself at the end,
 * so toasts need no bookkeeping and may overlap. The two multi-line kinds collect their labels
 * first and share stack for the layout and fadeTexts for the ending.
 */
#include "Controlls/KvTopLayer.h"

#include "Config/GameData.h"
#include "Controlls/HRichLabelTTF.h"
#include "Controlls/KvWaitForConnectLayer.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Engine/Scene/Sprite.h"
#include "Global.h"
#include "QualityColors.h"

#include <cmath>

using namespace engine;

namespace {

constexpr const char* kFont = "Arial-BoldMT";
constexpr float kTipFontSize = 20;
constexpr float kTipBelowCentre = 20;
constexpr float kLinesFontSize = 24;
constexpr float kStrokeSize = 1;
constexpr uint8_t kOpaque = 255;
const Point kRise{0, 60};
constexpr float kRiseSeconds = 0.5f;
constexpr float kLingerSeconds = 1;
constexpr float kTextFadeSeconds = 0.4f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kStartScale = 0.1f;

/// Lines of a multi-line toast stand on a box this wide, from this height, on a box at least this high.
constexpr float kLinesWidth = 368;
constexpr float kLinesBottom = 65;
constexpr float kLinesBaseHeight = 130;

Size windowSize() {
    return Director::sharedDirector()->getWinSize();
}

/// Lays the labels out from the bottom, each at its index times its own height, and sizes the holder to them.
void stack(Node* holder, const std::vector<LabelTTF*>& labels) {
    float height = kLinesBaseHeight;
    for (size_t i = 0; i < labels.size(); ++i) {
        LabelTTF* label = labels[i];
        const float lineHeight = label->getContentSize().height;
        label->setAnchorPoint(kAnchorBottom);
        label->setPosition(kLinesWidth / 2, static_cast<float>(i) * lineHeight + kLinesBottom);
        holder->addChild(label);
        height += lineHeight;
    }
    holder->setContentSize({kLinesWidth, std::floor(height)});
    holder->setAnchorPoint(kAnchorCenter);
    holder->setPosition(windowSize().center());
}

/// Fades the texts of a multi-line toast with it, so that they do not vanish at once when it goes.
CallFunc* fadeTexts(Node* toast) {
    return CallFunc::create({toast, [](Node* holder) {
                                 for (const Retained<Node>& line : holder->getChildren()) {
                                     line->runAction(FadeOut::create(kFadeSeconds));
                                 }
                             }});
}

} // namespace

KvTopLayer* KvTopLayer::getInstance() {
    // Kept for the whole run, from one scene to the next.
    static KvTopLayer* const overlay = [] {
        auto* layer = make<KvTopLayer>();
        layer->init();
        // The static pointer owns nothing by itself; this reference keeps the layer alive while it
        // is in no scene.
        layer->retain();
        return layer;
    }();
    return overlay;
}

bool KvTopLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    setTouchEnabled(true);
    // Held by the member, so taking the spinner off the overlay does not destroy it and the next
    // wait can use it again.
    m_waiting = KvWaitForConnectLayer::WaitLayerInit();
    m_waiting->setAnchorPoint(kAnchorCenter);
    m_waiting->setPosition(Global::_ui_middle);
    return true;
}

KvTopLayer::~KvTopLayer() = default;

void KvTopLayer::ShowWaiting() {
    // There is a single spinner node, which must not be added a second time while it has a parent.
    // Calls are not counted: after two of them, one RemoveWaiting ends the wait.
    if (getChildByTag(kWaitingTag)) {
        return;
    }
    addChild(m_waiting, kWaitingZ, kWaitingTag);
    // Started after the node is added, on every showing, because the removal cleans up with its
    // flag set to true.
    m_waiting->runLoading();
}

void KvTopLayer::RemoveWaiting() {
    removeChildByTag(kWaitingTag, true);
}

void KvTopLayer::ShowTip(const char* text) {
    Sprite* box = Sprite::create("public/tips_bg.png");
    box->setAnchorPoint(kAnchorCenter);
    box->setPosition(windowSize().width / 2, windowSize().height / 2 - kTipBelowCentre);
    LabelTTF* label = LabelTTF::create(text ? text : "", kFont, kTipFontSize);
    label->setPosition(box->getContentSize().center());
    box->addChild(label, 0, kTipTextTag);
    addChild(box, 0);
    // The words fade in 0.4 s while the box takes 0.5 s, both starting after the rise and the
    // pause, so the text is gone just before its box.
    CallFunc* fadeText = CallFunc::create({box, [](Node* tip) {
                                               if (Node* words = tip->getChildByTag(kTipTextTag)) {
                                                   words->runAction(FadeOut::create(kTextFadeSeconds));
                                               }
                                           }});
    box->runAction(Sequence::create(MoveBy::create(kRiseSeconds, kRise), DelayTime::create(kLingerSeconds), fadeText,
                                    FadeOut::create(kFadeSeconds), RemoveSelf::create()));
}

void KvTopLayer::ShowTip(Array* lines) {
    if (!lines || lines->empty()) {
        return;
    }
    std::vector<LabelTTF*> labels;
    for (size_t i = 0; i < lines->size(); ++i) {
        const String* text = lines->at<String>(i);
        // Lines gathered before this element are still shown.
        if (!text) {
            break;
        }
        LabelTTF* label = HRichLabelTTF::create(text->getText().c_str(), kFont, kLinesFontSize, kWhite);
        label->setColor(kGreen);
        // The labels are kept as the base type that stack takes, so the stroke needs the cast
        // back.
        static_cast<HRichLabelTTF*>(label)->setStroke(kBlack, kStrokeSize, kOpaque);
        labels.push_back(label);
    }
    Node* holder = Node::create();
    stack(holder, labels);
    holder->runAction(Sequence::create(MoveBy::create(kRiseSeconds, kRise), DelayTime::create(kLingerSeconds),
                                       fadeTexts(holder), FadeOut::create(kFadeSeconds), RemoveSelf::create()));
    addChild(holder, 0);
}

void KvTopLayer::ShowTip(Dictionary* lines, bool qualityColours, Color colour) {
    if (!lines || lines->empty()) {
        return;
    }
    std::vector<LabelTTF*> labels;
    for (const Dictionary::Entry& entry : *lines) {
        const auto* text = dynamic_cast<const String*>(entry.value.get());
        HRichLabelTTF* label =
            HRichLabelTTF::create(text ? text->getText().c_str() : "", kFont, kLinesFontSize, kWhite);
        label->setStroke(kWhite, kStrokeSize, kOpaque);
        // The key is the item id written as text; the number serves both as the label's tag and
        // for the table lookup.
        const int32_t itemId = String(entry.key).intValue();
        label->setTag(itemId);
        // An id that is not in the table leaves the row null, as does switching quality colours
        // off, and the line then takes the given colour.
        const item* row = qualityColours ? GameData::getItem(static_cast<uint32_t>(itemId)) : nullptr;
        label->setColor(row ? qualityColor(static_cast<uint32_t>(row->quarty)) : colour);
        labels.push_back(label);
    }
    Scale9Sprite* box = Scale9Sprite::create("public/public_tips_panel_bg.png");
    stack(box, labels);
    // Has to follow stack, which works out the content size that the stretched box is to take.
    box->setPreferredSize(box->getContentSize());
    // This toast does not rise: it grows in place from a tenth to full size in the same 0.5 s.
    box->setScale(kStartScale);
    box->runAction(Sequence::create(ScaleTo::create(kRiseSeconds, 1), DelayTime::create(kLingerSeconds), fadeTexts(box),
                                    FadeOut::create(kFadeSeconds), RemoveSelf::create()));
    addChild(box, 0);
}

bool KvTopLayer::ccTouchBegan([[maybe_unused]] Touch* touch) {
    return true;
}

void KvTopLayer::registerWithTouchDispatcher() {
    // With the last argument false the overlay claims touches without swallowing them, so they
    // still reach the layers behind it. Blocking is left to the spinner, which registers with
    // true.
    TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}
