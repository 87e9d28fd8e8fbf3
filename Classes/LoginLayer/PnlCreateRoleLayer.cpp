/*
 * Runs role creation: three hero platforms travel on a flat ellipse, and the one at 90 degrees is
 * the chosen kind. loadLayer places everything and draws the first name. An arrow tap makes
 * startTurn lock the buttons and set m_pending, which update works off frame by frame; at 0 it
 * unlocks the buttons and refreshes the title. The choice is stored nowhere else than in m_angles:
 * getRoleType reads it for the title, the name list and the request that onCreate sends.
 */
#include "LoginLayer/PnlCreateRoleLayer.h"

#include "Controlls/DxUtils.h"
#include "Controlls/KvEditBox.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/RandomNameLists.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Controls/Button.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Engine/Scene/Sprite.h"
#include "LoginLayer/KvHttpLogin.h"
#include "LoginLayer/LoginController.h"
#include "LoginLayer/LoginScreens.h"
#include "Util/CommonUtility.h"
#include "Util/DirtyWordManager.h"

#include <cmath>
#include <numbers>

using namespace engine;

namespace {

constexpr const char* kCreateRoleError = "CREATE_ROLE_ERROR";
constexpr const char* kPlatformImage = "PnlLoginResource/ui_dz_1.png";
constexpr const char* kNameBoxImage = "PnlLoginResource/edit_bg.png";
constexpr Size kNameBoxSize{120, 60};
constexpr float kFigureLift = 50;
// Equals the scale that update computes at the sides, where y is 0: (0 + 30) * 0.4 / 60 + 0.6 =
// 0.8. Change both together, or the platforms jump in size as the first turn starts.
constexpr float kSideScale = 0.8f;
constexpr int kFrontZ = 40;
constexpr int kBackZ = 30;
constexpr const char* kTitles[] = {"PnlLoginResource/label_flower.png", "PnlLoginResource/label_sword.png",
                                   "PnlLoginResource/label_spear.png"};
/// Where the platforms of kinds 1, 2 and 3 stand before the floor moves.
constexpr Point kPlatformPlaces[] = {{477.8f, 250}, {154.3f, 225}, {798.8f, 225}};
constexpr int kFullTurn = 360;

// Draw order for nodes of the scene file, found by tag. The values from 50 up keep them over the
// platforms, which a turn puts at 30 or 40.
struct Layering {
    int tag;
    int z;
};
constexpr Layering kLayering[] = {{102, 50}, {103, 51}, {104, 51}, {105, 51}, {101, 52}};
constexpr int kCreateZ = 53;

// The remainder keeps the sign of the angle: -12 stays -12 and does not become 348. update relies
// on that to tell the back half, which is negative, from the front half.
int remainderOf(int angle) {
    return angle % kFullTurn;
}

} // namespace

// The frame update runs for as long as the screen lives and returns at once while no turn is
// pending.
PnlCreateRoleLayer::PnlCreateRoleLayer() {
    scheduleUpdate();
    observe(kCreateRoleError, &PnlCreateRoleLayer::createRoleError);
}

PnlCreateRoleLayer::~PnlCreateRoleLayer() {
    unscheduleUpdate();
}

void PnlCreateRoleLayer::setVec(const std::string& text, std::vector<std::string>& out) {
    DxUtils::setVec(text, out);
}

void PnlCreateRoleLayer::setRoleScaleAndColor(Sprite* sprite, double, double) {
    if (sprite) {
        sprite->setScale(kSideScale);
    }
}

TouchLayer* PnlCreateRoleLayer::loadLayer() {
    LoginScreens::centreOnWindow(this);
    // The floor goes down to the window's bottom edge, and the carousel with it.
    float dy = 0;
    if (Node* floor = getChildByTag(kFloorTag)) {
        // The window's origin in this node's own coordinates, so the screen must be centred first.
        // With the floor at y 40 and the bottom at -20, dy is -60 and the ellipse's centre drops
        // from 220 to 160.
        const float bottom = convertToNodeSpace({0, 0}).y;
        dy = bottom - floor->getPosition().y;
        floor->setPositionY(bottom);
    }
    m_centre.y += dy;
    for (int kind = 1; kind <= kKinds; ++kind) {
        Sprite* platform = Sprite::create(kPlatformImage);
        platform->setAnchorPoint({0.5f, 0.5f});
        const Size size = platform->getContentSize();
        if (Node* figure = LoginScreens::createRoleFigure(kind)) {
            figure->setPosition({size.width / 2, size.height / 2 + kFigureLift});
            platform->addChild(figure, 1, kFigureTag);
        }
        const Point place = kPlatformPlaces[kind - 1];
        platform->setPosition({place.x, place.y + dy});
        platform->setScale(kSideScale);
        addChild(platform, 0, kind);
        m_platforms[static_cast<size_t>(kind - 1)] = platform;
    }
    // The angles start at 90, 180 and 0, which puts kind 1 in front at full size.
    m_platforms[0]->setScale(1.0f);

    setPrority(priority::kScreen);
    if (Node* holder = getChildByTag(kNameBoxTag)) {
        KvEditBox* box = KvEditBox::create(kNameBoxSize, Scale9Sprite::create(kNameBoxImage), nullptr, nullptr);
        box->setAnchorPoint({0.5f, 0.5f});
        box->setTouchPriority(priority::kScreenControl);
        holder->addChild(box);
        m_nameBox = box;
    }
    for (const Layering& layer : kLayering) {
        if (Node* node = getChildByTag(layer.tag)) {
            reorderChild(node, layer.z);
        }
    }
    reorderChild(m_create, kCreateZ);
    setVec(std::string(randomnames::kSurnames), m_surnames);
    setVec(std::string(randomnames::kGivenNames), m_givenNamesA);
    setVec(std::string(randomnames::kMoreGivenNames), m_givenNamesB);
    // Has to follow the name box and the lists: the first call draws the opening name through
    // onDice, which gives up if one of them is missing.
    setTitle();
    return this;
}

void PnlCreateRoleLayer::setTurnButtonsEnabled(bool enabled) {
    for (Button* button : {m_left.get(), m_right.get(), m_dice.get(), m_create.get()}) {
        button->setEnabled(enabled);
    }
}

// Brings each angle into the form its way round needs, then books a quarter turn. From 90, 180, 0
// a left turn ends at 0, 90, -180 and a right turn at 180, 0, 90.
void PnlCreateRoleLayer::startTurn(bool left) {
    if (m_pending != 0) {
        return;
    }
    setTurnButtonsEnabled(false);
    for (size_t i = 0; i < m_angles.size(); ++i) {
        int& angle = m_angles[i];
        if (angle < 0) {
            angle += kFullTurn;
        }
        // Both values are the same place, but a right turn counts upwards: from -180 the platform
        // climbs through the back half to 0, while 180 would be taken for the front half.
        if (!left && angle == 180) {
            angle = -180;
        }
        bool front = false;
        if (left) {
            front = angle == 90 || angle == 180;
            if (!front && angle != 0) {
                logAssertion("error");
            }
        } else {
            front = angle == 0 || angle == 90;
            if (!front && angle != -180) {
                logAssertion("error");
            }
        }
        // Set once per turn, since a platform stays in one half from start to end.
        if (Sprite* platform = m_platforms[i].get()) {
            reorderChild(platform, front ? kFrontZ : kBackZ);
        }
    }
    m_pending = left ? kTurn : -kTurn;
}

void PnlCreateRoleLayer::onLeft(Node*) {
    startTurn(true);
}

void PnlCreateRoleLayer::onRight(Node*) {
    startTurn(false);
}

void PnlCreateRoleLayer::update(float) {
    if (m_pending == 0) {
        return;
    }
    const int sign = m_pending > 0 ? 1 : -1;
    // Counts calls, not elapsed time: 90 / 6 makes 15 updates. kStep must divide kTurn, or
    // m_pending would step over 0 and the turn would never end.
    m_pending -= kStep * sign;
    for (size_t i = 0; i < m_angles.size(); ++i) {
        int& angle = m_angles[i];
        // The half is judged before the step. At exactly 0 the direction decides: a left turn
        // sends the platform round the back, 15 * 12 = 180 degrees, and a right turn brings it to
        // the front, 15 * 6 = 90.
        const int r = remainderOf(angle);
        bool front = false;
        if (sign > 0) {
            front = r > 0;
            angle -= front ? kStep : 2 * kStep;
        } else {
            front = r >= 0;
            angle += front ? kStep : 2 * kStep;
        }
        const double radians = angle * std::numbers::pi / 180.0;
        const double a = m_a;
        const double b = m_b;
        const double x = a * std::cos(radians);
        // Rounding can push the term slightly below 0 at the sides, where the square root would
        // give no number.
        double y = b * std::sqrt(std::max(0.0, 1.0 - x * x / (a * a)));
        if (!front) {
            y = -y;
        }
        Sprite* platform = m_platforms[i].get();
        if (!platform) {
            continue;
        }
        platform->setPosition({m_centre.x + static_cast<float>(x), m_centre.y + static_cast<float>(y)});
        // Depth follows from y: 30 in front gives scale 1 and grey 255, 0 at the sides gives 0.8
        // and 163, and -30 at the back gives 0.6 and 91.
        const double scale = (y + b) * 0.4 / (2 * b) + 0.6;
        platform->setScale(static_cast<float>(scale));
        const auto grey = static_cast<uint8_t>(static_cast<unsigned>(scale * 255 * scale));
        platform->setColor({grey, grey, grey});
        if (Node* figure = platform->getChildByTag(kFigureTag)) {
            figure->setColor({grey, grey, grey});
        }
    }
    if (m_pending == 0) {
        setTurnButtonsEnabled(true);
        setTitle();
    }
}

// The added full turn makes negative angles comparable. During a turn no platform is at 90, so the
// result is 0 until the last step lands.
int PnlCreateRoleLayer::getRoleType() const {
    for (size_t i = 0; i < m_angles.size(); ++i) {
        if (remainderOf(m_angles[i] + kFullTurn) == kFrontAngle) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

void PnlCreateRoleLayer::setTitle() {
    const int type = getRoleType();
    if (type < 1 || type > kKinds) {
        return;
    }
    if (SpriteFrame* frame = DxUtils::initSpriteFrameWithName(kTitles[type - 1])) {
        m_roleType->setDisplayFrame(frame);
    }
    // Kind 1 draws its given names from the other list, so a change to or from it draws a new name.
    if ((type == 1) != (m_lastTitleType == 1) || m_lastTitleType == -1) {
        onDice(nullptr);
    }
    // Updated only after the comparison above. Going from kind 2 to 3 leaves the name in the box
    // as it is, typed or drawn.
    m_lastTitleType = type;
}

void PnlCreateRoleLayer::onDice(Node*) {
    KvEditBox* box = m_nameBox.get();
    if (!box || m_surnames.empty() || m_givenNamesA.empty() || m_givenNamesB.empty()) {
        return;
    }
    const auto surname = static_cast<size_t>(nextRandom()) % m_surnames.size();
    const std::vector<std::string>& given = getRoleType() == 1 ? m_givenNamesB : m_givenNamesA;
    const auto name = static_cast<size_t>(nextRandom()) % given.size();
    box->setText(m_surnames[surname] + given[name]);
}

void PnlCreateRoleLayer::onCreate(Node*) {
    // A missing box counts as an empty name, which the length test turns down.
    const std::string name = m_nameBox ? m_nameBox->getText() : std::string();
    const auto length = static_cast<size_t>(CommonUtility::getUTF8Length(name.c_str()));
    if (length < kMinNameLength || length > kMaxNameLength) {
        KvTopLayer::getInstance()->ShowTip("角色名称长度为1-10个字符！");
        return;
    }
    if (DirtyWordManager::sharedManager()->isDirtyWord(name.c_str())) {
        KvTopLayer::getInstance()->ShowTip("角色名称非法！");
        return;
    }
    const int type = getRoleType();
    LoginController* flow = LoginController::sharedInstance();
    // Kind and name go into the flow before the request, so they outlive this screen.
    flow->setSaveRoleType(type);
    flow->setsaveRoleName(name);
    KvHttpLogin::getInstance()->createRole(name, type);
}

void PnlCreateRoleLayer::onBack(Node*) {
    LoginScreens::backToZoneList();
}
