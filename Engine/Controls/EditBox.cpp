/*
 * Edits a line of text held in m_text, while m_composition holds what the input method has not yet
 * committed. refresh builds m_shown from the two, or from the placeholder, and hands it to the
 * label. Typing and deleting go through changed, which also tells the delegate. Focus is not
 * stored here: TextInput's current receiver is the one record of it, and attachWithIME and
 * detachWithIME move it and report the change.
 */
#include "Engine/Controls/EditBox.h"

#include "Engine/Core/Utf8.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scale9Sprite.h"

namespace engine {
namespace {

constexpr float kTextInset = 6;
constexpr float kDefaultFontSize = 20;
constexpr std::string_view kPasswordStar = "*";

} // namespace

EditBox::~EditBox() {
    // The keyboard must never type into a box that is gone.
    TextInput::sharedInstance()->detach(this);
}

bool EditBox::init(Size size, Scale9Sprite* background) {
    Layer::init();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(kAnchorCenter);
    setContentSize(size);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kDefaultTouchPriority);
    setTouchEnabled(true);
    m_background = background;
    if (background) {
        background->setAnchorPoint(kAnchorCenter);
        background->setPreferredSize(size);
        background->setPosition(size.center());
        addChild(background, -1);
    }
    m_label = LabelTTF::create("", "Arial", kDefaultFontSize, {}, TextAlignment::Left);
    m_label->setAnchorPoint(kAnchorLeft);
    // Anchored at its left edge, the text starts 6 in from the side and is centred in height: at
    // (6, 20) in a 200x40 box.
    m_label->setPosition(kTextInset, size.height / 2);
    addChild(m_label);
    refresh();
    return true;
}

// Text set by code is cut to the limit like typed text, but it calls refresh and not changed, so
// the delegate is not told.
void EditBox::setText(std::string_view text) {
    m_text = std::string(m_maxLength > 0 ? utf8::prefix(text, m_maxLength) : text);
    refresh();
}

void EditBox::setPlaceHolder(std::string_view placeholder) {
    m_placeholder = std::string(placeholder);
    refresh();
}

void EditBox::setInputFlag(InputFlag flag) {
    m_flag = flag;
    refresh();
}

void EditBox::setFont(std::string_view fontName, float fontSize) {
    m_label->setFontName(fontName);
    m_label->setFontSize(fontSize);
}

void EditBox::setFontColor(Color color) {
    m_fontColor = color;
    refresh();
}

void EditBox::setPlaceholderFontColor(Color color) {
    m_placeholderColor = color;
    refresh();
}

std::string_view EditBox::getDisplayedText() const {
    return m_shown;
}

LabelTTF* EditBox::getLabel() const {
    return m_label;
}

void EditBox::refresh() {
    // A composition alone is enough to hide the placeholder, even while m_text is still empty.
    if (m_text.empty() && m_composition.empty()) {
        m_shown = m_placeholder;
        m_label->setColor(m_placeholderColor);
    } else {
        if (m_flag == InputFlag::Password) {
            m_shown.clear();
            // One star for each character, not each byte, so a two-byte letter shows as a single
            // star. m_text keeps the real text.
            for (size_t i = utf8::length(m_text); i > 0; --i) {
                m_shown += kPasswordStar;
            }
        } else {
            m_shown = m_text;
        }
        m_shown += m_composition;
        m_label->setColor(m_fontColor);
    }
    m_label->setString(m_shown);
}

void EditBox::changed() {
    refresh();
    if (EditBoxDelegate* delegate = m_delegate.get()) {
        // The delegate may drop the last reference to the box, so it is held until the call
        // returns.
        const Retained<Node> self = this;
        delegate->editBoxTextChanged(this, m_text);
    }
}

bool EditBox::hasFocus() const {
    return TextInput::sharedInstance()->receiver() == this;
}

void EditBox::attachWithIME() {
    if (hasFocus()) {
        return;
    }
    TextInput::sharedInstance()->attach(this);
    focusChanged(true);
    if (EditBoxDelegate* delegate = m_delegate.get()) {
        const Retained<Node> self = this;
        delegate->editBoxEditingDidBegin(this);
    }
}

// Does nothing without focus, so touches outside, the return key and onExit can all call it and
// the delegate hears of one end for each editing session. An unfinished composition is dropped,
// not added to the text.
void EditBox::detachWithIME() {
    if (!hasFocus()) {
        return;
    }
    TextInput::sharedInstance()->detach(this);
    m_composition.clear();
    refresh();
    focusChanged(false);
    if (EditBoxDelegate* delegate = m_delegate.get()) {
        const Retained<Node> self = this;
        delegate->editBoxEditingDidEnd(this);
    }
}

// Committed text replaces the composition and is added at the end. With a limit of 5, "abcd" plus
// "ef" becomes "abcde".
void EditBox::insertText(std::string_view utf8) {
    m_composition.clear();
    std::string text = m_text + std::string(utf8);
    if (m_maxLength > 0) {
        text = std::string(utf8::prefix(text, m_maxLength));
    }
    if (text != m_text) {
        m_text = std::move(text);
        changed();
    } else {
        // A full box leaves the text as it was, but the composition just cleared must still vanish
        // from the label.
        refresh();
    }
}

// Removes a whole character, however many bytes it takes. The check for empty text also keeps the
// unsigned length - 1 from wrapping round.
void EditBox::deleteBackward() {
    if (m_text.empty()) {
        return;
    }
    m_text = std::string(utf8::prefix(m_text, utf8::length(m_text) - 1));
    changed();
}

void EditBox::setComposition(std::string_view utf8) {
    m_composition = std::string(utf8);
    refresh();
}

// The delegate hears of the return while the box still has focus. If it detaches the box itself,
// the call below does nothing.
void EditBox::returnPressed() {
    const Retained<Node> self = this;
    if (EditBoxDelegate* delegate = m_delegate.get()) {
        delegate->editBoxReturn(this);
    }
    detachWithIME();
}

Rect EditBox::inputRect() const {
    return nodeToWorldTransform().apply(Rect{Point{}, getContentSize()});
}

void EditBox::registerWithTouchDispatcher() {
    // It does not swallow: a tap elsewhere takes the focus away and still reaches what it landed on.
    TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
}

// A touch outside ends editing and is left unclaimed. One inside is only claimed here; the
// keyboard comes in ccTouchEnded, if the finger is still inside.
bool EditBox::ccTouchBegan(Touch* touch) {
    const bool inside = Rect{Point{}, getContentSize()}.contains(convertToNodeSpace(touch->getLocation()));
    if (!inside) {
        detachWithIME();
        return false;
    }
    return isRunning() && isVisibleOnScreen();
}

void EditBox::ccTouchEnded(Touch* touch) {
    if (Rect{Point{}, getContentSize()}.contains(convertToNodeSpace(touch->getLocation()))) {
        attachWithIME();
    }
}

void EditBox::onExit() {
    detachWithIME();
    Layer::onExit();
}

} // namespace engine
