/*
 * Runs the frame around the two prestige panels. loadLayer builds the tab buttons, and selectLayer
 * swaps the panel inside the frame when a tab is chosen, so that one panel at most is open. The
 * balances on top are filled at loading and again at each SETUSERATTR_NOTE.
 */
#include "Community/Prestige/PnlMainPrestigeLayer.h"

#include "Community/Prestige/PnlPrestigeDiceLayer.h"
#include "Community/Prestige/PnlPrestigeTitleLayer.h"
#include "Controlls/KvSelectButton.h"
#include "Engine/Core/Log.h"
#include "Global.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

constexpr int kPriority = -20;
constexpr float kTabGap = 150;
const Color kCaption{255, 250, 0};

} // namespace

PnlMainPrestigeLayer::PnlMainPrestigeLayer() {
    // Set before loadLayer adds the tabs and touches the first, so that no choice is missed.
    m_tabs->setCallback({this, &PnlMainPrestigeLayer::selectLayer});
    observe(note::SETUSERATTR_NOTE, &PnlMainPrestigeLayer::refresh);
}

TouchLayer* PnlMainPrestigeLayer::loadLayer() {
    setPrority(kPriority);
    m_frame->setPosition(Global::_ui_width / 2, Global::_ui_heigth / 2);
    Node* tabs = m_frame->getChildByTag(kTabsTag);
    KvSelectButton* first = nullptr;
    const std::pair<int32_t, const char*> captions[] = {{kTitlesTab, "江湖封号"}, {kDiceTab, "江湖声望"}};
    for (const auto& [tag, caption] : captions) {
        KvSelectButton* tab = KvSelectButton::create("public/public_btn_menu.png", "public/public_btn_menu_sele.png",
                                                     kPriority - 1, true);
        if (!tab || !tabs) {
            continue;
        }
        tab->setTag(tag);
        // The tag doubles as the position: tab 1 stands at 0 and tab 2 at 150.
        tab->setPosition(kTabGap * static_cast<float>(tag - 1), 0);
        tab->setLbl(caption, "Arial-BoldMT", 21, 0);
        tab->setLblColor(kCaption);
        tabs->addChild(tab);
        m_tabs->addBtn(tab);
        if (!first) {
            first = tab;
        }
    }
    refresh();
    if (first) {
        // If both calls report the tab, the panel is still opened once, as selectLayer ignores the
        // tab already open.
        m_tabs->btnTouch(first);
        m_tabs->setSelectButton(first);
    }
    return this;
}

void PnlMainPrestigeLayer::refresh() {
    const UserData* user = UserData::sharedInstance();
    m_gold->setString(UserData::getShortNum(user->getGold()));
    m_silver->setString(UserData::getShortNum(user->getyxb()));
    m_prestige->setString(format("%u", user->getPrestige()));
}

void PnlMainPrestigeLayer::selectLayer(Node* tab) {
    // Choosing the open tab again keeps its panel and whatever state it holds.
    if (!tab || tab->getTag() == m_openTab) {
        return;
    }
    // Both tags are cleared, so there is no need to know which panel was open.
    m_frame->removeChildByTag(kTitlesTab);
    m_frame->removeChildByTag(kDiceTab);
    m_openTab = tab->getTag();
    Node* panel = nullptr;
    if (m_openTab == kTitlesTab) {
        panel = PnlPrestigeTitleLayer::open(this);
    } else if (m_openTab == kDiceTab) {
        panel = PnlPrestigeDiceLayer::open(this);
    }
    if (panel) {
        // The panel takes its tab's number as tag, by which the next change of tab finds and
        // removes it.
        panel->setTag(m_openTab);
        m_frame->addChild(panel);
    }
}

void PnlMainPrestigeLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
