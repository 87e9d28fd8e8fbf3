/*
 * Plays the town for code that opens screens through TownHub. A request to open a screen is noted
 * with its tag and manner, and is answered with one shared panel, which notes in turn which tab
 * and which role and slot it was told to choose.
 */
#pragma once

#include "Controlls/EquipmentForgeSelect.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/PartnerHubTabs.h"
#include "TownHub.h"

#include <utility>
#include <vector>

/// A town that records what it was asked to open; what opens is a panel that serves as partner hub and forge.
class Town : public engine::Node, public TownHub {
public:
    struct Panel : engine::Node, PartnerHubTabs, EquipmentForgeSelect {
        engine::Retained<KvSelectButton> tab =
            KvSelectButton::create("public/public_btn_menu.png", "public/public_btn_menu_sele.png", -21, true);
        // A plain pointer that does not keep the button alive.
        KvSelectButton* chosen = nullptr;
        std::vector<std::pair<int, int>> selected;
        KvSelectButton* getMyPartnersTab() const override { return tab; }
        void setseleBtn(KvSelectButton* button) override { chosen = button; }
        void setSelect(int roleId, int slot) override { selected.emplace_back(roleId, slot); }
    };
    // The same panel comes back whatever the tag, so what it has recorded adds up over several
    // openings.
    engine::Node* showSubLayerByTag(unsigned tag, ShowSubLayerType how) override {
        opened.emplace_back(tag, how);
        return hub;
    }
    engine::Node* getMenuNode() override { return this; }
    engine::Node* getTaskTips() override { return nullptr; }
    void findRoad() override {}
    void standHero() override {}
    engine::Node* makeMovie(int /*clipId*/, int /*clipState*/) override { return nullptr; }
    void setPanelAfterBattle(int /*tag*/) override {}

    std::vector<std::pair<unsigned, ShowSubLayerType>> opened;
    engine::Retained<Panel> hub = engine::make<Panel>();
};
