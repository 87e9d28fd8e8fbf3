/*
 * Lays segments out with a cursor that moves right by each piece's width and down at each new
 * line. A picture is placed whole, while words and links go through addWords, which cuts them into
 * one label or button per line. place puts a node at the cursor and records its height, which
 * newLine needs to know how far to go down.
 */
#include "Controlls/WmTextLink.h"

#include "Engine/Core/Utf8.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

#include <algorithm>

namespace {

constexpr const char* kFont = "Arial-BoldMT";

// Measures by building a real label, so the width agrees with the label or title later made from
// the same words, font and size.
float widthOf(const std::string& words, float size) {
    engine::LabelTTF* probe = engine::LabelTTF::create(words, kFont, size);
    return probe->getContentSize().width;
}

} // namespace

bool WmTextLink::init(const std::vector<TextLinkData>& segments, float width, float lineGap) {
    if (!Layer::init()) {
        return false;
    }
    m_width = width;
    m_gap = lineGap;
    for (const TextLinkData& segment : segments) {
        if (segment.kind == TextLinkData::kPicture) {
            engine::Sprite* picture = engine::Sprite::create(segment.text);
            picture->setAnchorPoint({0, 0.5f});
            const engine::Size size = picture->getContentSize();
            // On an empty line even a picture that is too wide is placed, as a new line would give
            // it no more room.
            if (m_x > 0 && m_x + size.width > m_width) {
                newLine();
            }
            place(picture, size.height);
            m_x += size.width;
        } else {
            addWords(segment, segment.text);
        }
    }
    return true;
}

void WmTextLink::addWords(const TextLinkData& segment, const std::string& words) {
    std::string rest = words;
    while (!rest.empty()) {
        // The longest head of the words, whole characters only, that fits the room left on the line.
        const size_t characters = engine::utf8::length(rest);
        size_t fitting = characters;
        // With 60 of 100 taken, a head may be up to 40 wide; each step drops one whole character
        // and measures again.
        while (fitting > 0 && m_x + widthOf(std::string(engine::utf8::prefix(rest, fitting)), segment.size) > m_width) {
            --fitting;
        }
        if (fitting == 0) {
            if (m_x == 0) {
                fitting = 1; // A character wider than the whole line still takes a line of its own.
            } else {
                // Nothing fits after the earlier pieces, so the same words are tried again with
                // the whole width.
                newLine();
                continue;
            }
        }
        const std::string head(engine::utf8::prefix(rest, fitting));
        engine::Node* piece = nullptr;
        float pieceWidth = 0;
        float pieceHeight = 0;
        if (segment.kind == TextLinkData::kLink) {
            auto* button = engine::make<engine::Button>();
            engine::LabelTTF* title = engine::LabelTTF::create(head, kFont, segment.size);
            button->init(title, nullptr);
            button->setTitleColorForState(segment.colour, engine::Button::State::Normal);
            if (segment.action) {
                button->addTargetWithActionForControlEvents(segment.action, engine::Button::TouchUpInside);
            }
            // A link cut over several lines becomes several buttons, each with the same action and
            // object.
            button->setUserObject(segment.object.get());
            button->setAnchorPoint({0, 0.5f});
            pieceWidth = title->getContentSize().width;
            pieceHeight = title->getContentSize().height;
            piece = button;
        } else {
            engine::LabelTTF* label = engine::LabelTTF::create(head, kFont, segment.size);
            label->setColor(segment.colour);
            label->setAnchorPoint({0, 0.5f});
            pieceWidth = label->getContentSize().width;
            pieceHeight = label->getContentSize().height;
            piece = label;
        }
        place(piece, pieceHeight);
        m_x += pieceWidth;
        // The size of head is in bytes, as substr needs; head holds at least one character, so the
        // loop comes to an end.
        rest = rest.substr(head.size());
        if (!rest.empty()) {
            newLine();
        }
    }
}

void WmTextLink::place(engine::Node* node, float height) {
    m_lineHeight = std::max(m_lineHeight, height);
    node->setPosition(m_x, m_y);
    addChild(node);
}

// With a gap of 5 and a tallest piece of 20, the cursor goes from 0 to -25.
void WmTextLink::newLine() {
    m_y -= m_gap + m_lineHeight;
    m_x = 0;
    m_lineHeight = 0;
    ++m_lines;
}

engine::Object* WmTextLink::objectOf(const engine::Node* button) {
    return button ? button->getUserObject() : nullptr;
}
