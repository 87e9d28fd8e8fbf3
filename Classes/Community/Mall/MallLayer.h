#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/KvScrollDelegate.h"
#include "Controlls/Panel.h"
#include "Engine/Core/Retained.h"
#include "Network/Protocol/Records.h"

#include <vector>

class KvGroup;
class KvListScrollView;
class MallItemCell;
namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

/// The mall, the town's gold shop: single items and packs in two tabs, each a list of pages of four goods that the
/// server sends a page at a time as the player pages on; a good is bought through the count box.
class MallLayer : public Panel<MallLayer, GrayLayer>, public KvScrollDelegate {
public:
    static constexpr int kPriority = -20;
    static constexpr int kControlPriority = -21;
    static constexpr int kCellsPerPage = 4;

    /// Badge 1 first, then 2, then goods without a badge (0 counts as 3), then any other badge.
    static bool itemCom(const shop_item_info_t& a, const shop_item_info_t& b);

    MallLayer();
    bool init();

    void selectTab(engine::Node* sender);
    void scrollViewIndex(int index) override { m_listPage = index; }
    void scrollToEnd() override;
    void onRecharge(engine::Node* sender);
    void onCloseClick(engine::Node* sender);

private:
    void loadView();
    void refreshItemList(engine::Object* payload);
    void refreshItemCount(engine::Object* payload);
    void buyGoodsSuccess(engine::Object* payload);
    void refresh(engine::Object* payload);

    int m_tab = 1;
    int m_highestPage = 0;
    int m_listPage = 0;
    std::vector<engine::Retained<MallItemCell>> m_cells;
    engine::Retained<KvGroup> m_tabs;
    engine::Weak<KvListScrollView> m_list; // rebuilt with each page
    engine::Sprite* m_window = nullptr;
    engine::LabelTTF* m_gold = nullptr;
};
