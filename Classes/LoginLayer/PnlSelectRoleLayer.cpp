#include "LoginLayer/PnlSelectRoleLayer.h"

#include "Config/GameData.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Services/UserDefault.h"
#include "LogicManager.h"
#include "LoginLayer/KvHttpLogin.h"
#include "LoginLayer/LoginController.h"
#include "LoginLayer/LoginRoleData.h"
#include "LoginLayer/LoginScreens.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

constexpr const char* kRoleIndexKey = "role_index";
constexpr const char* kLastLoginKey = "LastLogin";

LoginController* flow() {
    return LoginController::sharedInstance();
}

int roleCount() {
    return static_cast<int>(flow()->roleCount());
}

} // namespace

PnlSelectRoleLayer::PnlSelectRoleLayer() {
    m_current = UserDefault::sharedInstance()->getIntegerForKey(kRoleIndexKey, 0);
    flow()->setSaveSelectRoleIndex(m_current);
}

Node* PnlSelectRoleLayer::slotNode(int slot) const {
    return getChildByTag(slot - 1);
}

TouchLayer* PnlSelectRoleLayer::loadLayer() {
    LoginScreens::centreOnWindow(this);
    setPrority(priority::kScreen);
    if (Node* button = getChildByTag(kSlotButtonTag + m_current); button && m_current >= 1 && m_current <= kSlots) {
        onSelectRole(button);
    }
    m_serverName->setString(UserDefault::sharedInstance()->getStringForKey(kLastLoginKey));
    return this;
}

void PnlSelectRoleLayer::setUser() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (Node* node = slotNode(slot)) {
            node->setVisible(false);
        }
    }
    for (int i = 0; i < roleCount() && i < kSlots; ++i) {
        const LoginRoleData* role = flow()->roleAt(static_cast<size_t>(i));
        Node* node = slotNode(i + 1);
        if (!node || !role) {
            continue;
        }
        node->setVisible(true);
        node->removeChildByTag(kFigureTag, true);
        if (Node* figure = LoginScreens::createRoleFigure(role->getRoleType())) {
            node->addChild(figure, kFigureZ, kFigureTag);
        }
        const auto slot = static_cast<size_t>(i);
        m_levels[slot]->setString(engine::format("LV.%d", GameData::getLV(static_cast<uint64_t>(role->getLv()))));
        m_names[slot]->setString(role->getRoleName());
    }
}

void PnlSelectRoleLayer::setSelectSpritePos(int slot) {
    for (int each = 1; each <= kSlots; ++each) {
        if (Node* marker = slotNode(each) ? slotNode(each)->getChildByTag(kMarkerTag) : nullptr) {
            marker->setVisible(each == slot);
        }
    }
}

void PnlSelectRoleLayer::onSelectRole(Node* button) {
    if (!button) {
        return;
    }
    const int slot = button->getTag() - kSlotButtonTag;
    const int count = roleCount();
    if (count >= slot) {
        m_current = slot;
        flow()->setSaveSelectRoleIndex(slot);
        setSelectSpritePos(slot);
    } else if (count == 0) {
        setSelectSpritePos(0);
    }
}

void PnlSelectRoleLayer::onBegin(Node*) {
    const int id = flow()->getLoginRoleId(m_current - 1);
    if (id < 1) {
        return;
    }
    UserData::sharedInstance()->roleId = static_cast<uint32_t>(id);
    UserDefault::sharedInstance()->setIntegerForKey(kRoleIndexKey, m_current);
    LogicManager* logic = LogicManager::shareLogicManager();
    const KvHttpLogin* login = KvHttpLogin::getInstance();
    logic->startNetWork(login->getZoneIp().c_str(), login->getZonePort());
}

void PnlSelectRoleLayer::onCreate(Node*) {
    if (roleCount() >= kSlots) {
        KvTopLayer::getInstance()->ShowTip("人数已满!");
        return;
    }
    flow()->pushLayer(kLoginCreateRole);
}

void PnlSelectRoleLayer::onDelRole(Node*) {
    if (flow()->getLoginRoleId(m_current - 1) < 1) {
        return;
    }
    KvMessageBox* box = KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "", "是否删除人物?",
                                             {this, &PnlSelectRoleLayer::delRole}, nullptr);
    if (box) {
        box->setMsgAlignment(TextAlignment::Center);
        KvTopLayer::getInstance()->addChild(box);
    }
}

void PnlSelectRoleLayer::delRole(Node*) {
    const int id = flow()->getLoginRoleId(m_current - 1);
    if (id >= 1) {
        KvHttpLogin::getInstance()->delectRole(flow()->getZone_id(), nullptr, 0, id);
    }
}

void PnlSelectRoleLayer::roleDeleted() {
    const int deleted = flow()->getSaveSelectRoleIndex();
    flow()->removeRole(static_cast<size_t>(deleted - 1));
    const int left = roleCount();
    UserDefault::sharedInstance()->setIntegerForKey(kRoleIndexKey, left);
    setUser();
    // The slot that the deleted role held now shows the role that moved into it, if any; marker and selection
    // name the same slot.
    const int slot = deleted <= left ? deleted : left;
    m_current = slot;
    flow()->setSaveSelectRoleIndex(slot);
    setSelectSpritePos(slot);
}

void PnlSelectRoleLayer::onBack(Node*) {
    LoginScreens::backToZoneList();
}
