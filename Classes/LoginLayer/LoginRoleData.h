#pragma once

#include "Engine/Scene/Node.h"

#include <string>

/// One role of the account in the chosen zone, as the login server lists it.
class LoginRoleData : public engine::Node {
public:
    static LoginRoleData* create() { return engine::create<LoginRoleData>(); }
    bool init() { return Node::init(); }

    /// The level word of the zone reply: the role's experience, which the role screen turns into a level.
    virtual int getLv() const { return m_lv; }
    virtual void setLv(int lv) { m_lv = lv; }
    /// 1, 2 or 3: the hero kind, also the unit of its figure.
    virtual int getRoleType() const { return m_roleType; }
    virtual void setRoleType(int type) { m_roleType = type; }
    virtual int getRoleId() const { return m_roleId; }
    virtual void setRoleId(int id) { m_roleId = id; }
    virtual const std::string& getRoleName() const { return m_roleName; }
    virtual void setRoleName(std::string name) { m_roleName = std::move(name); }

private:
    int m_roleId = -1;
    int m_roleType = -1;
    int m_lv = 1;
    std::string m_roleName;
};
