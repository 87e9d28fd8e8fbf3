/*
 * Shows one ranking record as four text columns over a background picture. The row is built once
 * with placeholder texts, then loadData overwrites them from a record and puts the role id in the
 * tag. One overlay sprite carries both the selection mark and the mark of the player's own row, so
 * setSelect has to consult what loadData found out about the owner.
 */
#include "Community/Rank/RankCell.h"

#include "Controlls/DxUtils.h"
#include "Controlls/ProfessionText.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Network/Protocol/Records.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

constexpr const char* kFont = "Arial-BoldMT";
constexpr float kTextSize = 18;
constexpr float kRankX = 85;
constexpr float kNameX = 255;
constexpr float kProfessionX = 425;
constexpr float kValueX = 595;
const Color kFirst{255, 0, 0};
const Color kSecond{242, 190, 106};
const Color kThird{255, 255, 0};
const Color kOthers{255, 255, 255};

} // namespace

bool RankCell::init(int priority) {
    if (!initWithFile(kImage, kCellPriority)) {
        return false;
    }
    m_priority = priority;
    const Size size = getContentSize();
    Sprite* overlay = Sprite::createWithSpriteFrame(DxUtils::initSpriteFrameWithName(kSelectedImage));
    overlay->setPosition(size.width / 2, size.height / 2);
    overlay->setVisible(false);
    addChild(overlay);
    m_overlay = overlay;
    m_rank = addColumn("排名", kRankX);
    m_rank->setColor(kSecond);
    m_nameLabel = addColumn("名称", kNameX);
    m_profession = addColumn("职业", kProfessionX);
    m_value = addColumn("等级", kValueX);
    return true;
}

LabelTTF* RankCell::addColumn(const char* placeholder, float x) {
    LabelTTF* label = LabelTTF::create(placeholder, kFont, kTextSize);
    label->setPosition(x, getContentSize().height / 2 + 2);
    addChild(label, 1);
    return label;
}

// With a value of 35, type 1 gives "Lv.35", type 2 gives "35" and any other type gives "￥35".
// valueTitle splits the types the same way, so a new type needs a branch in both.
std::string RankCell::valueText(int type, unsigned value) {
    if (type == kLevelRanking) {
        return engine::format("Lv.%u", value);
    }
    if (type == kPowerRanking) {
        return engine::format("%u", value);
    }
    return engine::format("￥%u", value);
}

const char* RankCell::valueTitle(int type) {
    return type == kLevelRanking ? "等级" : type == kPowerRanking ? "战斗力" : "周充值";
}

void RankCell::loadData(const rank_info_t& row, int type) {
    m_own = row.user_id == UserData::sharedInstance()->roleId;
    if (m_own) {
        // The overlay changes its picture here, so from now on the own row shows the own mark even
        // while it is selected.
        if (Sprite* overlay = m_overlay.get()) {
            overlay->setDisplayFrame(DxUtils::initSpriteFrameWithName(kOwnImage));
            overlay->setVisible(true);
        }
    }
    // The tag is signed: an id above 2147483647 turns negative here and comes back whole when cast
    // to uint32_t.
    setTag(static_cast<int32_t>(row.user_id));
    m_rank->setString(engine::format("%u", row.rank));
    m_rank->setColor(row.rank == 1 ? kFirst : row.rank == 2 ? kSecond : row.rank == 3 ? kThird : kOthers);
    m_name = std::string(row.name.view());
    m_nameLabel->setString(m_name);
    m_profession->setString(professionText(static_cast<int>(row.profession)));
    m_value->setString(valueText(type, row.value));
}

void RankCell::setSelect(bool selected) {
    if (Sprite* overlay = m_overlay.get()) {
        // Unselecting the own row must not hide the overlay, since it is also the own mark.
        overlay->setVisible(selected || m_own);
    }
}
