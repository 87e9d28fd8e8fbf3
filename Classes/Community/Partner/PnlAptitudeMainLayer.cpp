/*
 * Shows the partners in pages and compares the chosen one's attributes at his present aptitude
 * level with those of the next. loadLayer() swaps two marker sprites for panels, then copies the
 * partner list and builds one row per partner. Each row carries its index into that copy and hands
 * it back through the delegate calls, so the order of m_partners must not change while the rows
 * live. A tap on a row fills both panels; its button opens the advancement dialog.
 */
#include "Community/Partner/PnlAptitudeMainLayer.h"

#include "Community/Partner/PnlAptitudePanel.h"
#include "Community/Partner/PnlUpgradeLayer.h"
#include "Config/GameData.h"
#include "Controlls/KvContainLayer.h"
#include "Controlls/KvListScrollView.h"
#include "Controlls/PnlUtils.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Layer.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

constexpr int kScreenPriority = priority::kScreen;
constexpr int kListPriority = -75;
constexpr int kPagePriority = -74;
constexpr float kPageWidth = 876;
constexpr float kPageY = -5;
constexpr float kRowX[] = {5, 224, 443, 662};
constexpr float kDotsX = 490.4f;
constexpr float kDotsBelow = 215;

std::string headOf(int partnerId) {
    return format("headicon/headicon_%d.png", partnerId);
}

} // namespace

PnlAptitudeMainLayer::PnlAptitudeMainLayer() {
    // What travel changes is not shown here yet.
    observe(note::PARTNER_TRAVEL_COUNT_NOTE, &PnlAptitudeMainLayer::heardTravel);
    observe(note::PARTNER_TRAVEL_RESULT_NOTE, &PnlAptitudeMainLayer::heardTravel);
}

// The fraction is cut off, not rounded: level 3 with a growth of 0.125 gives 37.5 and so 37.
int PnlAptitudeMainLayer::aptitudePercent(int level, float growth) {
    return static_cast<int>(static_cast<float>(level) * growth * 100);
}

TouchLayer* PnlAptitudeMainLayer::loadLayer() {
    setPrority(kScreenPriority);
    // Each marker only says where its panel belongs. Its position and parent are read before it is
    // removed, and it goes even if the panel could not be opened.
    const std::pair<Sprite*, Weak<PnlAptitudePanel>*> panels[] = {{m_fromMark, &m_from}, {m_toMark, &m_to}};
    for (const auto& [mark, panel] : panels) {
        PnlAptitudePanel* made = PnlAptitudePanel::open();
        if (made && mark->getParent()) {
            made->setPosition(mark->getPosition());
            mark->getParent()->addChild(made);
            *panel = made;
        }
        mark->removeFromParent();
    }
    const UserData::Partners partners = UserData::sharedInstance()->getAllPartner(-1);
    m_partners.assign(partners.begin(), partners.end());
    // Rounds up to whole pages: 9 partners give (9 + 3) / 4 = 3 pages, and none give 0.
    const int pages = (static_cast<int>(m_partners.size()) + kRowsPerPage - 1) / kRowsPerPage;
    Node* area = PnlUtils::findTagged(this, kListArea);
    KvListScrollView* list = area ? PnlUtils::createListScrollView(kListPriority, area) : nullptr;
    if (!list) {
        // Without a list the two panels stay, but there are no rows to tap.
        return this;
    }
    m_list = list;
    list->setPageNum(pages);
    list->setScrollPage({kDotsX, list->getPositionY() - kDotsBelow}, nullptr);
    const Size view = list->getViewSize();
    const Size content{static_cast<float>(pages) * view.width, view.height};
    KvContainLayer* container = KvContainLayer::create(kPagePriority);
    container->setPosition(0, 0);
    container->setContentSize(content);
    list->setContainer(container);
    m_pages = container;
    for (int page = 0; page < pages; ++page) {
        Layer* holder = Layer::create();
        holder->setPosition(static_cast<float>(page) * kPageWidth, kPageY);
        container->addChild(holder);
        for (int slot = 0; slot < kRowsPerPage; ++slot) {
            // The running number across pages: page 2, slot 1 is place 9. With 9 partners that is
            // past the end, so the last page stops after one row.
            const int place = page * kRowsPerPage + slot;
            const auto index = static_cast<size_t>(place);
            if (index >= m_partners.size()) {
                break;
            }
            PnlTravelScrollItem* row = PnlTravelScrollItem::open();
            if (!row) {
                continue;
            }
            PartnerData& partner = *m_partners[index];
            const PartnerConf_t* conf = GameData::getPartnerConf(static_cast<int>(partner.getRoleId()));
            row->setPosition(kRowX[slot], 0);
            holder->addChild(row);
            row->setDelegate(this);
            // The row keeps the partner's index for the delegate calls. The aptitude level is the
            // word divided by 100 without remainder, so 1250 shows as 12.
            row->setItem(static_cast<int>(index), conf ? conf->quarty : 0, partner.getLV(), 0,
                         conf ? conf->name.c_str() : "", headOf(static_cast<int>(partner.getRoleId())).c_str(),
                         static_cast<int>(partner.aptitude / kWordsPerLevel), partner.aptitude < kTopWord);
            m_rows.emplace_back(row);
        }
    }
    list->setListIndex(0, false);
    return this;
}

// Does nothing without a panel or a configuration for the partner, so the panel then keeps its
// former content.
void PnlAptitudeMainLayer::showPanel(PnlAptitudePanel* panel, PartnerData& partner, int level, bool fromPanel) {
    const PartnerConf_t* conf = GameData::getPartnerConf(static_cast<int>(partner.getRoleId()));
    if (!panel || !conf) {
        return;
    }
    panel->setItem(partner.getLV(), conf->quarty, conf->name.c_str(),
                   headOf(static_cast<int>(partner.getRoleId())).c_str(), level, fromPanel);
    // The base attributes are refreshed first, because the getters below are read straight
    // afterwards.
    partner.refreshBaseAttr();
    const int percent = aptitudePercent(level, conf->aptitude_fac);
    const double factor = percent / 100.0 + 1;
    // The factor is made from the already truncated percent, so the values match the share shown
    // beside them: at 50 percent the factor is 1.5, and 201 becomes 301.
    const auto grown = [factor](int value) { return static_cast<int>(value * factor); };
    panel->setHp(grown(partner.getMaxHp()), percent);
    panel->setTough(grown(partner.getToughness()), percent);
    panel->setOutAttack(grown(partner.getOutAttack()), percent);
    panel->setOutDef(grown(partner.getOutDefence()), percent);
    panel->setInAttack(grown(partner.getInAttack()), percent);
    panel->setInDef(grown(partner.getInDefence()), percent);
    panel->setCrit(grown(partner.getCrit()), percent);
}

// The marks are set before the index is checked, so an index outside the list clears the selection
// and leaves the panels alone.
void PnlAptitudeMainLayer::onTravelScrollItemBgClick(int index) {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (PnlTravelScrollItem* row = m_rows[i].get()) {
            row->setSelected(static_cast<int>(i) == index);
        }
    }
    if (index < 0 || static_cast<size_t>(index) >= m_partners.size()) {
        return;
    }
    PartnerData& partner = *m_partners[static_cast<size_t>(index)];
    const int level = static_cast<int>(partner.aptitude / kWordsPerLevel);
    showPanel(m_from.get(), partner, level, true);
    // At level 20 there is no next level to show and both panels give the same figures; at level
    // 12 the second one shows 13.
    showPanel(m_to.get(), partner, level == kTopLevel ? level : level + 1, false);
}

void PnlAptitudeMainLayer::onTravelScrollItemTravelClick(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_partners.size()) {
        return;
    }
    m_chosen = index;
    PartnerData* partner = m_partners[static_cast<size_t>(index)];
    PnlUpgradeLayer* dialog = PnlUpgradeLayer::open();
    if (!dialog) {
        return;
    }
    const Size room = getContentSize();
    const Size size = dialog->getContentSize();
    // Centres the dialog in this layer: in a room 960 wide, a dialog 500 wide stands at x 230.
    dialog->setPosition((room.width - size.width) / 2, (room.height - size.height) / 2);
    addChild(dialog, 1, kUpgradeTag);
    dialog->setItem(GameData::getPartnerConf(static_cast<int>(partner->getRoleId())), partner);
}

void PnlAptitudeMainLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
