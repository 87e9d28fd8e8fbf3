/*
 * Lets the player travel between towns by tapping them on a map. loadLayer numbers the towns and
 * puts the hero's head over the current one; a tap passes the level check and reaches move, which
 * locks the buttons and walks the head over, and moveOver then tells the server and replaces the
 * scene. The target town and the path-finding flag are kept in members because the walk's callback
 * carries only a node.
 */
#include "Community/Map/PnlMap.h"

#include "Config/GameData.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

/// The town-change action of the town request.
constexpr int kChangeTown = 3;
constexpr float kNameBelow = 62;
constexpr float kNameSize = 20;
const Color kNameColour{255, 250, 0};

} // namespace

// A failed town request unlocks the buttons that move has locked.
PnlMap::PnlMap() {
    onRequestFailed(cmd::TOWN_ACTION, &PnlMap::giveButtonsBack);
}

TouchLayer* PnlMap::loadLayer() {
    setPrority(priority::kScreen);
    for (size_t i = 0; i < m_towns.size(); ++i) {
        Button* button = m_towns[i];
        if (!button->getParent()) {
            continue;
        }
        const int town = static_cast<int>(i) + 1;
        // The number goes on the button's parent, where onIconClick looks for the destination.
        button->getParent()->setTag(town);
        if (const CommunitymapConf_t* row = GameData::getCmdMapConf(static_cast<unsigned>(town))) {
            LabelTTF* name = LabelTTF::create(row->name, "Arial-BoldMT", kNameSize);
            name->setColor(kNameColour);
            name->setPosition(button->getPositionX(), button->getPositionY() - kNameBelow);
            button->getParent()->addChild(name);
        }
    }
    Point place;
    // Without a place for the marker the map still opens, and move then changes town without a
    // walk.
    if (!markerPlace(UserData::sharedInstance()->communityId, place)) {
        engine::log("nCommunityIdFrom is error.");
        return this;
    }
    const HeroData* hero = UserData::sharedInstance()->getHero();
    Sprite* marker =
        Sprite::create(engine::format("Map/headicon_%d.png", hero ? static_cast<int>(hero->getRoleId()) : 1));
    marker->setName(kMarkerName);
    marker->setPosition(place);
    addChild(marker, 1);
    m_marker = marker;
    return this;
}

// Towns count from 1 and the list from 0. On false the place is left untouched.
bool PnlMap::markerPlace(int town, Point& place) const {
    const Button* button = town >= 1 ? m_towns[static_cast<size_t>(town - 1)] : nullptr;
    const Node* holder = button ? button->getParent() : nullptr;
    if (!holder) {
        return false;
    }
    place = holder->getPosition() + Point(0, kMarkerRise);
    return true;
}

void PnlMap::onIconClick(Node* button) {
    // The level row comes from the button's own tag, the destination from its parent's. A missing
    // row is refused like a level too low.
    const CommunitymapConf_t* row = GameData::getCmdMapConf(static_cast<unsigned>(button->getTag()));
    if (!row || UserData::sharedInstance()->getLV() < row->needLevel) {
        KvTopLayer::getInstance()->ShowTip("等级不足!");
        return;
    }
    const int town = button->getParent() ? button->getParent()->getTag() : 0;
    if (town == UserData::sharedInstance()->communityId) {
        removeFromParent();
        return;
    }
    move(town, false, 0);
}

void PnlMap::move(int town, bool fromPathFinding, [[maybe_unused]] int unused) {
    Point target;
    // Checked first, so that an unknown town changes neither the hero's town nor the buttons.
    if (!markerPlace(town, target)) {
        return;
    }
    // The map itself sets the hero's town, at once, before the marker walks and before the server hears of it.
    UserData::sharedInstance()->communityId = town;
    m_fromPathFinding = fromPathFinding;
    m_target = town;
    // Locked until the scene changes, so a second tap cannot start another walk.
    setAllButtonsState(false);
    Sprite* marker = m_marker.get();
    if (!marker) {
        moveOver(nullptr);
        return;
    }
    // Constant speed: 300 points take 300 / 150 = 2 seconds.
    const float seconds = marker->getPosition().distanceTo(target) / kMarkerSpeed;
    marker->runAction(Sequence::create({MoveTo::create(seconds, target), CallFunc::create({this, &PnlMap::moveOver})}));
}

void PnlMap::moveOver([[maybe_unused]] Node* sender) {
    OnlineManager::sharedManager()->userActionToOnline(0, 0, kChangeTown, m_target);
    // The scene is replaced without waiting for the server's answer.
    GameManager::sharedInstance()->replaceScene(kSceneCommunity, m_fromPathFinding, 0);
}

void PnlMap::setAllButtonsState(bool enabled) {
    for (const Retained<Button>& button : m_towns) {
        button->setEnabled(enabled);
    }
    m_return->setEnabled(enabled);
}

void PnlMap::onReturn([[maybe_unused]] Node* sender) {
    removeFromParent();
}
