#pragma once

#include "Controlls/Panel.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scale9Sprite.h"

/// The tip over a touched meridian point: the row's name and the attribute it grants; it hides itself after two
/// seconds and takes no touches.
class PnlNerveTip : public Panel<PnlNerveTip, TouchLayer> {
public:
    static constexpr const char* kFile = "NerveNew/NerveTip.ccbi";
    static constexpr float kShownSeconds = 2;

    void setContent(const std::string& name, const std::string& attributeName, int value);

private:
    Part<engine::Scale9Sprite> m_bg{this, "Bg"};
    Part<engine::LabelTTF> m_name{this, "Name"};
    Part<engine::LabelTTF> m_attrName{this, "AttrName"};
    Part<engine::LabelTTF> m_attrValue{this, "AttrValue"};
};

using PnlNerveTipLoader = PanelLoader<PnlNerveTip>;
