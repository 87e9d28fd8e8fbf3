/*
 * Declares the panel that shows a partner at one aptitude level. Its owner opens it, calls
 * setItem() for the head and colours and then one setter per attribute; the panel calculates
 * nothing and shows the numbers as given.
 */
#pragma once

#include "Controlls/Panel.h"
#include "Engine/Scene/LabelTTF.h"

/// A partner's attributes at one aptitude level: his head, name, level and the aptitude level, then seven values,
/// each with the share that the aptitude adds.
class PnlAptitudePanel : public Panel<PnlAptitudePanel, TouchLayer> {
public:
    static constexpr const char* kFile = "PnlPartnerResource/AptitudePanel.ccbi";

    /// The panel of the next level (`fromPanel` false) shows its aptitude and shares in green.
    void setItem(int level, int quality, const char* name, const char* headImage, int aptitude, bool fromPanel);
    // This setter and the six after it differ only in the pair of labels they pass on. The value
    // must already include the share, as the percent is only printed beside it.
    void setHp(int value, int percent) { setRow(m_hp, m_hpRate, value, percent); }
    void setTough(int value, int percent) { setRow(m_tough, m_toughRate, value, percent); }
    void setOutAttack(int value, int percent) { setRow(m_outAttack, m_outAttackRate, value, percent); }
    void setOutDef(int value, int percent) { setRow(m_outDef, m_outDefRate, value, percent); }
    void setInAttack(int value, int percent) { setRow(m_inAttack, m_inAttackRate, value, percent); }
    void setInDef(int value, int percent) { setRow(m_inDef, m_inDefRate, value, percent); }
    void setCrit(int value, int percent) { setRow(m_crit, m_critRate, value, percent); }

private:
    // Static because it touches only the two labels handed to it.
    static void setRow(engine::LabelTTF* value, engine::LabelTTF* rate, int amount, int percent);

    Part<engine::LabelTTF> m_name{this, "LblName"};
    Part<engine::LabelTTF> m_level{this, "LblLv"};
    // Shows the aptitude level itself with a plus sign, such as "+12", although the name in the
    // file ends in Title.
    Part<engine::LabelTTF> m_aptitude{this, "LblAptitudeTitle"};
    Part<engine::LabelTTF> m_hp{this, "LblHp"};
    // The Rate labels take the share in brackets, and they are the ones that setItem() turns green
    // for the next level.
    Part<engine::LabelTTF> m_hpRate{this, "LblHpRate"};
    Part<engine::LabelTTF> m_tough{this, "LblTough"};
    Part<engine::LabelTTF> m_toughRate{this, "LblToughRate"};
    Part<engine::LabelTTF> m_outAttack{this, "LblOutAttack"};
    Part<engine::LabelTTF> m_outAttackRate{this, "LblOutAttackRate"};
    Part<engine::LabelTTF> m_outDef{this, "LblOutDef"};
    Part<engine::LabelTTF> m_outDefRate{this, "LblOutDefRate"};
    Part<engine::LabelTTF> m_inAttack{this, "LblInAttack"};
    Part<engine::LabelTTF> m_inAttackRate{this, "LblInAttackRate"};
    Part<engine::LabelTTF> m_inDef{this, "LblInDef"};
    Part<engine::LabelTTF> m_inDefRate{this, "LblInDefRate"};
    Part<engine::LabelTTF> m_crit{this, "LblCrit"};
    Part<engine::LabelTTF> m_critRate{this, "LblCritRate"};
    // Holds the head picture, which is centred by this node's size. setItem() removes all its
    // children, so nothing else placed in it would last.
    Part<engine::Node> m_portrait{this, "Portrait"};
};

using PnlAptitudePanelLoader = PanelLoader<PnlAptitudePanel>;
