/*
 * Holds the login flow's container, its one visible screen, and the zone and role lists that the
 * screens and reply handlers share. creatLayer makes the container and the first screen; after
 * that pushLayer swaps screens inside it. Replies fill the lists before the screen that shows them
 * is pushed. removeLoginLayer ends the flow and drops the shared instance, so the next
 * sharedInstance call starts with empty lists.
 */
#include "LoginLayer/LoginController.h"

#include "Engine/Core/Values.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "LoginLayer/LoginRoleData.h"
#include "LoginLayer/PnlCreateRoleLayer.h"
#include "LoginLayer/PnlLoginLayer.h"
#include "LoginLayer/PnlRegistLayer.h"
#include "LoginLayer/PnlSelectRoleLayer.h"
#include "LoginLayer/PnlSelectServerLayer.h"
#include "LoginLayer/PnlStartLayer.h"

using namespace engine;

Retained<LoginController> LoginController::s_instance;

namespace {

/// The idle frames of the three hero figures that the role screens show.
constexpr const char* kHeroSheets[] = {"action/hero_1_stay_a.plist", "action/hero_2_stay_a.plist",
                                       "action/hero_3_stay_a.plist"};

} // namespace

LoginController* LoginController::sharedInstance() {
    if (!s_instance) {
        s_instance = make<LoginController>();
    }
    return s_instance.get();
}

LoginController::LoginController() : m_zones(Array::create()) {
    for (const char* sheet : kHeroSheets) {
        SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
    }
}

LoginController::~LoginController() = default;

Node* LoginController::creatLayer(LOGINLAYERTYPE type) {
    m_screens.clear();
    LoginLayer* container = LoginLayer::create();
    // Set before pushLayer, which does nothing without a container.
    m_container = container;
    pushLayer(type);
    return container;
}

// The previous screen is taken out before the new one is built, so callers should not go on using
// a pointer to it.
Node* LoginController::pushLayer(LOGINLAYERTYPE type) {
    LoginLayer* container = m_container.get();
    if (!container) {
        return nullptr;
    }
    // Screens never stack: going back is a fresh screen of the earlier kind.
    m_screens.clear();
    container->removeAllChildrenWithCleanup(true);
    Node* screen = getLayerByType(type);
    m_current = screen;
    if (screen) {
        container->addChild(screen);
        m_screens.emplace_back(screen);
    }
    return screen;
}

Node* LoginController::getLayerByType(LOGINLAYERTYPE type) {
    Object* owner = m_container.get();
    switch (type) {
    case kLoginRegist:
        return PnlRegistLayer::open(owner);
    case kLoginAccount:
        return PnlLoginLayer::open(owner);
    case kLoginSelectServer:
        return PnlSelectServerLayer::open(owner);
    case kLoginCreateRole:
        return PnlCreateRoleLayer::open(owner);
    case kLoginSelectRole:
        return PnlSelectRoleLayer::open(owner);
    case kLoginStart:
        return PnlStartLayer::open(owner);
    }
    // Reached for a value outside the listed kinds; pushLayer then leaves the container empty and
    // returns null.
    return nullptr;
}

int LoginController::popLayer() {
    if (m_screens.empty()) {
        return 0;
    }
    m_screens.back()->removeFromParentAndCleanup(true);
    m_screens.pop_back();
    return 1;
}

void LoginController::clearZoneList() {
    // A new array replaces the old one, so a list fetched earlier does not see zones added later.
    m_zones = Array::create();
}

void LoginController::addRole(LoginRoleData* role) {
    m_roles.emplace_back(role);
}

// Later roles move down by one, so indices held elsewhere change their meaning.
void LoginController::removeRole(size_t index) {
    if (index < m_roles.size()) {
        m_roles.erase(m_roles.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

LoginRoleData* LoginController::roleAt(size_t index) const {
    return index < m_roles.size() ? m_roles[index].get() : nullptr;
}

void LoginController::setLoginRoleData(int roleType, int roleId, std::string name, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge index. The slot must
    // already exist through addRole; otherwise nothing is stored.
    LoginRoleData* role = index >= 0 ? roleAt(static_cast<size_t>(index)) : nullptr;
    if (!role) {
        return;
    }
    role->setRoleType(roleType);
    role->setRoleName(std::move(name));
    role->setRoleId(roleId);
}

int LoginController::getLoginRoleId(int index) const {
    const LoginRoleData* role = index >= 0 ? roleAt(static_cast<size_t>(index)) : nullptr;
    return role ? role->getRoleId() : -1;
}

void LoginController::removeLoginLayer() {
    m_screens.clear();
    m_container.reset();
    // The last reference may be this call's own object: keep it alive to the end of the call.
    Retained<LoginController> self = this;
    // Only the shared instance clears the pointer; a separately made controller leaves it alone.
    if (s_instance.get() == this) {
        s_instance = nullptr;
    }
}
