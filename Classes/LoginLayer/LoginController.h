#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Retained.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Layer.h"
#include "LoginLayer/LoginRoleData.h"

#include <string>
#include <vector>

namespace engine {
class Node;
} // namespace engine

/// The login screens, each built from its own scene file.
enum LOGINLAYERTYPE : int {
    kLoginRegist = 2,
    kLoginAccount = 3,
    kLoginSelectServer = 4,
    kLoginCreateRole = 5,
    kLoginSelectRole = 6,
    kLoginStart = 7,
};

/// The plain layer that holds the one login screen on show.
class LoginLayer : public engine::Layer {
public:
    static LoginLayer* create() { return engine::create<LoginLayer>(); }
    bool init() { return Layer::init(); }
};

/// The login scene's flow: which screen is on show, and what the screens pass on to each other on the way to the
/// town (the account's zones, the chosen zone, the roles in it and the role being made or chosen).
class LoginController : public engine::Object {
public:
    static constexpr size_t kMaxRoles = 3;

    static LoginController* sharedInstance();
    /// The controller of the login scene that runs, or null: late replies must not start a new flow.
    static LoginController* existingInstance() { return s_instance.get(); }

    LoginController();
    ~LoginController() override;

    /// A new container with the screen `type` alone in it; the scene holds the container.
    engine::Node* creatLayer(LOGINLAYERTYPE type);
    /// Replaces the screen on show by a new one of `type`; null without a container.
    engine::Node* pushLayer(LOGINLAYERTYPE type);
    /// Builds the screen of `type` from its scene file; null for a type without a screen.
    engine::Node* getLayerByType(LOGINLAYERTYPE type);
    engine::Node* getCurrentLayer() const { return m_current.get(); }
    /// Takes the last screen off; 0 when there is none.
    int popLayer();
    LoginLayer* getContainer() const { return m_container.get(); }

    // The account's roles in the chosen zone, in slot order.
    void cleanRoleArray() { m_roles.clear(); }
    void addRole(LoginRoleData* role);
    void removeRole(size_t index);
    size_t roleCount() const { return m_roles.size(); }
    LoginRoleData* roleAt(size_t index) const;
    /// Sets the role at `index`, which must exist.
    void setLoginRoleData(int roleType, int roleId, std::string name, int index);
    /// The role id at `index`; -1 outside the list.
    int getLoginRoleId(int index) const;

    /// The zones of the account: one dictionary of "zone_id", "zone_name" and "zone_state" each.
    engine::Array* getZoneList() const { return m_zones.get(); }
    void clearZoneList();

    /// Ends the login flow as the town opens: the next login scene starts with a fresh controller.
    void removeLoginLayer();

    virtual int getSaveSelectRoleIndex() const { return m_savedRoleIndex; }
    virtual void setSaveSelectRoleIndex(int index) { m_savedRoleIndex = index; }
    virtual int getSaveRoleType() const { return m_savedRoleType; }
    virtual void setSaveRoleType(int type) { m_savedRoleType = type; }
    virtual const std::string& getsaveRoleName() const { return m_savedRoleName; }
    virtual void setsaveRoleName(std::string name) { m_savedRoleName = std::move(name); }
    virtual int getZone_id() const { return m_zoneId; }
    virtual void setZone_id(int id) { m_zoneId = id; }
    virtual const std::string& getZone_ip() const { return m_zoneIp; }
    virtual void setZone_ip(std::string ip) { m_zoneIp = std::move(ip); }
    virtual int getZone_port() const { return m_zonePort; }
    virtual void setZone_port(int port) { m_zonePort = port; }
    virtual int getLastZoneID() const { return m_lastZoneId; }
    virtual void setLastZoneID(int id) { m_lastZoneId = id; }

private:
    std::vector<engine::Retained<LoginRoleData>> m_roles;
    engine::Retained<engine::Array> m_zones;
    std::vector<engine::Retained<engine::Node>> m_screens;
    engine::Weak<LoginLayer> m_container;
    engine::Weak<engine::Node> m_current;
    int m_zoneId = 0;
    std::string m_zoneIp;
    int m_zonePort = 0;
    int m_lastZoneId = 0;
    int m_savedRoleType = -1;
    std::string m_savedRoleName;
    int m_savedRoleIndex = -1;

    static engine::Retained<LoginController> s_instance;
};
