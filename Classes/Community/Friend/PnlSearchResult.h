#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

#include <string>

/// The card of a player found by name, under the search field: his head, name and level, and the invitation.
class PnlSearchResult : public Panel<PnlSearchResult, TouchLayer> {
public:
    static constexpr const char* kFile = "Chat/SearchResult.ccbi";
    /// The card's own button, which keeps taps on the card from reaching the lists behind it.
    static constexpr int32_t kCardButtonTag = 500;

    PnlSearchResult();
    void setContent(int playerId, int profession, int level, const char* name);
    void onAdd(engine::Node* sender);
    void onCancel(engine::Node* sender);
    static constexpr Tap<PnlSearchResult> kTaps[] = {{"onAdd", &PnlSearchResult::onAdd},
                                                     {"onCancel", &PnlSearchResult::onCancel}};

private:
    void addFriend(engine::Object* note);

    Part<engine::Sprite> m_circle{this, "Circle"};
    Part<engine::LabelTTF> m_name{this, "LblName"};
    Part<engine::LabelTTF> m_level{this, "LblLv"};
    Part<engine::Button> m_add{this, "BtnAdd"};
    Part<engine::Button> m_cancel{this, "BtnCancel"};
    std::string m_found;
};

using PnlSearchResultLoader = PanelLoader<PnlSearchResult>;
