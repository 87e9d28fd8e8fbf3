#include "LoginLayer/PnlSelectServerLayer.h"

#include "Controlls/KvContainLayer.h"
#include "Controlls/KvGroup.h"
#include "Controlls/KvScrollView.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Services/SystemMessageBox.h"
#include "Engine/Services/UserDefault.h"
#include "LoginLayer/KvHttpLogin.h"
#include "LoginLayer/LoginController.h"
#include "LoginLayer/LoginScreens.h"
#include "Player/UserData.h"

#include <algorithm>

using namespace engine;

namespace {

// The zone grid and its buttons, and the shortcuts, below Enter and above the screen.
constexpr int kListPriority = -13;
constexpr int kContainerPriority = -14;
constexpr int kZonePriority = -12;
constexpr const char* kLastLoginKey = "LastLogin";
constexpr const char* kZoneNormal = "PnlLoginResource/button_server_normal.png";
constexpr const char* kZoneSelected = "PnlLoginResource/button_server_select.png";
constexpr const char* kRecommendIcon = "PnlLoginResource/icon_recommend.png";
constexpr const char* kBusyIcon = "PnlLoginResource/icon_busy.png";
constexpr const char* kZoneFont = "Arial-BoldMT";
constexpr float kZoneFontSize = 22;
constexpr Point kRecommendIconAt{35, 19};
constexpr Point kBusyIconAt{35, 25};

std::string textOf(const Dictionary* zone, const char* key) {
    const auto* value = zone ? zone->get<String>(key) : nullptr;
    return value ? value->getText() : std::string();
}

kServerState stateOf(const Dictionary* zone) {
    const int state = intValueOf(zone ? zone->get("zone_state") : nullptr);
    return state == kServerRecommended || state == kServerBusy ? static_cast<kServerState>(state) : kServerPlain;
}

} // namespace

PnlSelectServerLayer::PnlSelectServerLayer() : m_zones(Array::create()), m_group(KvGroup::create()) {
    m_group->setCallback({this, &PnlSelectServerLayer::onSelectServer});
}

PnlSelectServerLayer::~PnlSelectServerLayer() = default;

void PnlSelectServerLayer::setarrServer(Array* zones) {
    m_zones = zones ? zones : Array::create();
}

TouchLayer* PnlSelectServerLayer::loadLayer() {
    LoginScreens::centreOnWindow(this);
    setPrority(priority::kLoginForm);
    m_back->setVisible(false);
    if (Node* place = getChildByTag(kListTag)) {
        KvScrollView* list = KvScrollView::create(kListPriority, place->getContentSize(), nullptr);
        list->setPosition(place->getPosition());
        list->setDirection(ScrollView::Direction::Vertical);
        addChild(list);
        m_list = list;
    }
    return this;
}

KvSelectButton* PnlSelectServerLayer::createServerButton(const char* name, int priority, kServerState state) {
    KvSelectButton* button = KvSelectButton::create(kZoneNormal, kZoneSelected, priority, true);
    button->setLbl(name, kZoneFont, kZoneFontSize, 0);
    if (state == kServerRecommended || state == kServerBusy) {
        Sprite* icon = Sprite::create(state == kServerRecommended ? kRecommendIcon : kBusyIcon);
        icon->setAnchorPoint({0.5f, 0.5f});
        icon->setPosition(state == kServerRecommended ? kRecommendIconAt : kBusyIconAt);
        button->addChild(icon);
    }
    return button;
}

void PnlSelectServerLayer::setServerList(Array* zones, int lastZoneId) {
    LoginController::sharedInstance()->setLastZoneID(lastZoneId);
    setarrServer(zones);
    KvScrollView* list = m_list.get();
    const size_t count = m_zones->size();
    const Size visible = list ? list->getViewSize() : Size{};
    const auto rows = static_cast<float>((count + kColumns - 1) / kColumns);
    const float height = std::max(visible.height, rows * kRowHeight);

    KvContainLayer* container = KvContainLayer::create(kContainerPriority);
    container->setContentSize({visible.width, height});
    for (size_t i = 0; i < count; ++i) {
        const auto* zone = m_zones->at<Dictionary>(i);
        KvSelectButton* button = createServerButton(textOf(zone, "zone_name").c_str(), kZonePriority, stateOf(zone));
        button->setAnchorPoint({0, 0.5f});
        button->setPosition({static_cast<float>(i % kColumns) * kColumnWidth,
                             height - static_cast<float>(i / kColumns) * kRowHeight - kRowHeight / 2});
        button->setTag(static_cast<int>(i));
        container->addChild(button);
        m_group->addBtn(button);
    }
    if (list) {
        list->setContainer(container);
        list->setContentSize({visible.width, height});
        list->setContentOffset({0, -(height - visible.height)});
    }

    KvSelectButton* shortcut = nullptr;
    if (count > 0) {
        // The first zone of the list is the recommended one, whatever its state.
        shortcut = createServerButton(textOf(m_zones->at<Dictionary>(0), "zone_name").c_str(), kZonePriority,
                                      kServerRecommended);
        shortcut->setPosition(m_recommend->getPosition());
        shortcut->setTag(0);
        addChild(shortcut);
        m_group->addBtn(shortcut);
    }
    if (lastZoneId == 0) {
        m_lastLogin->removeFromParentAndCleanup(true);
    } else if (m_lastLogin->getParent()) {
        for (size_t i = 0; i < count; ++i) {
            const auto* zone = m_zones->at<Dictionary>(i);
            if (intValueOf(zone->get("zone_id")) != lastZoneId) {
                continue;
            }
            shortcut = createServerButton(textOf(zone, "zone_name").c_str(), kZonePriority, kServerPlain);
            shortcut->setPosition(m_lastLogin->getPosition());
            shortcut->setTag(static_cast<int>(i));
            addChild(shortcut);
            m_group->addBtn(shortcut);
            break;
        }
    }
    if (shortcut) {
        shortcut->touchEnd();
    }
}

void PnlSelectServerLayer::onSelectServer(Node* button) {
    m_selection = button ? button->getTag() : -1;
    log("%d", m_selection);
}

void PnlSelectServerLayer::OnEnter(Node*) {
    const auto* zone = m_selection >= 0 ? m_zones->at<Dictionary>(static_cast<size_t>(m_selection)) : nullptr;
    if (!zone) {
        SystemMessageBox::show("选择服务器", "");
        return;
    }
    const int zoneId = intValueOf(zone->get("zone_id"));
    UserDefault::sharedInstance()->setStringForKey(kLastLoginKey, textOf(zone, "zone_name"));
    LoginController::sharedInstance()->setZone_id(zoneId);
    UserData::areaID = zoneId - 1;
    KvHttpLogin::getInstance()->selectServer(zoneId);
}

void PnlSelectServerLayer::onBack(Node*) {
    LoginController::sharedInstance()->pushLayer(kLoginAccount);
}
