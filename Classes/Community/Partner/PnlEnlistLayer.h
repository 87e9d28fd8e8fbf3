#pragma once

#include "Community/Partner/PnlEnlistScrollItem.h"
#include "Controlls/EnlistScrollView.h"
#include "Controlls/Panel.h"
#include "Controlls/PressedButton.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/Sprite.h"
#include "Network/Protocol/Records.h"

#include <vector>

class EnlistTable;
class EnlistView;
struct PartnerConf_t;

/// The recall page of the partner hub: the partners the player dismissed and does not carry again, as cards four to
/// a page in a strip that turns by a swipe, sorted by quality either way; a card's button calls its partner back,
/// while the player carries fewer than twelve.
class PnlEnlistLayer : public Panel<PnlEnlistLayer, TouchLayer>,
                       public PnlEnlistScrollItemDelegate,
                       public EnlistScrollViewDelegate {
public:
    static constexpr const char* kFile = "PnlPartnerResource/EnlistLayer.ccbi";
    /// The node of the scene file that marks the strip's area.
    static constexpr int kStripArea = 520;
    static constexpr size_t kCardsPerPage = 4;
    static constexpr size_t kMostCarried = 12;
    /// The user-default key of the sort: true shows the lowest quality first.
    static constexpr const char* kAscendingKey = "IsEnlistScrollItemAsc";

    PnlEnlistLayer();

    /// The cards of a page (1-based, kept within the pages there are), and whether it is the first or the last.
    static std::vector<engine::Node*> getPageArray(const std::vector<engine::Retained<PnlEnlistScrollItem>>& cards,
                                                   int* page, bool* isFirst, bool* isLast);
    /// Whether the first row's quality is below the second's.
    static bool cmp(const PartnerConf_t* first, const PartnerConf_t* second);

    std::vector<engine::Node*> onEnlistScrollViewGetPageContent(bool toPrevious, bool* isFirst, bool* isLast) override;
    void onEnlistScrollItemEnlistClick(int partnerId) override;

    void onAscend(engine::Node* sender);
    void onDescend(engine::Node* sender);
    /// The arrows only show that the strip turns; a swipe turns it.
    void onPrev(engine::Node* /*sender*/) {}
    void onNext(engine::Node* /*sender*/) {}
    static constexpr Tap<PnlEnlistLayer> kTaps[] = {{"onAscend", &PnlEnlistLayer::onAscend},
                                                    {"onDescend", &PnlEnlistLayer::onDescend},
                                                    {"onPrev", &PnlEnlistLayer::onPrev},
                                                    {"onNext", &PnlEnlistLayer::onNext}};

private:
    TouchLayer* loadLayer() override;
    void getPartnerList(engine::Object* payload);
    void recallPartner(engine::Object* payload);
    void onBtnAscClick(engine::Node* sender);
    void onBtnDescClick(engine::Node* sender);
    /// Sorts the cards the other way and shows the current page again.
    void turnOrder(bool ascending);
    void showPage();
    void removePartner(unsigned partnerId);
    static bool isInPartner(unsigned partnerId);
    static const partner_info_t* getExileInfo(unsigned partnerId, const std::vector<partner_info_t>& entries);
    /// Builds the strip where the scene file marks it, or finds the one built by an earlier list.
    EnlistView* strip();

    Part<engine::Sprite> m_ascendMark{this, "Ascend"};
    Part<engine::Sprite> m_descendMark{this, "Descend"};
    Part<engine::Button> m_ascend{this, "BtnAscend"};
    Part<engine::Button> m_descend{this, "BtnDescend"};
    Part<engine::Button> m_previous{this, "BtnPrev"};
    Part<engine::Button> m_next{this, "BtnNext"};
    std::vector<engine::Retained<PnlEnlistScrollItem>> m_cards;
    engine::Retained<EnlistView> m_strip;
    // The plain one-page table; nothing makes it, so it stays null.
    engine::Retained<EnlistTable> m_table;
    engine::Weak<PressedButton> m_ascendSort;
    engine::Weak<PressedButton> m_descendSort;
    engine::Rect m_stripArea;
    int m_page = 1;
};

using PnlEnlistLayerLoader = PanelLoader<PnlEnlistLayer>;
