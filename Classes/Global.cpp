/*
 * Stores the screen metrics and the shared texts. The metrics are zero until initGlobalParams()
 * fills them, so it must run before any screen reads them.
 */
#include "Global.h"

#include "Engine/Scene/Director.h"

namespace Global {

float _screen_width = 0;
float _screen_heigth = 0;
engine::Point _screen_middle;
float _ui_width = 0;
float _ui_heigth = 0;
engine::Point _ui_middle;
float _role_running_left_clip_pos_x = 0;
float _role_running_right_clip_pos_x = 0;
float _role_left_clip_pos_x = 0;
float _role_right_clip_pos_x = 0;

// Indexed by the number itself: entry 3 is 三 and entry 12 is 十二. A larger index is out of range.
const std::array<const char*, 13> _str_chinese_numerral{"0",  "一", "二", "三", "四",   "五",  "六",
                                                        "七", "八", "九", "十", "十一", "十二"};

const std::array<const char*, 19> _str_loading_words{
    "伙伴的属性可在伙伴界面中查看",
    "点击任务图标可以查看当前所有任务",
    "成功通关副本后就能使用扫荡功能了",
    "伙伴的组合材料可以在招 募中抽取哦",
    "提升等级增加战斗力并可激活新的技能",
    "强化装备等级可以增强战斗力",
    "提高内力可以提升自身属性",
    "在宝藏中可以提升伙 伴技能哦",
    "秘籍中有几率获得进入宝藏的钥匙哦",
    "激活技能后，不要忘记装备哦",
    "副本掉落的材料是合成装备，不要随便出售哦",
    "装备 可以通过材料进阶哦",
    "点击任务图标可以查看当前所有任务",
    "成功通关副本后就能使用扫荡功能了",
    "伙伴的组合材料可以在招募中抽取哦",
    "提升等级增加战斗力并可激活新的技能",
    "强化装备等级可以增强战斗力",
    "提高内力可以提升自身属 性",
    "在宝藏中可以提升伙伴技能哦",
};

void initGlobalParams(float designWidth, float designHeight) {
    // The resolution policy has been applied by now, so this is the stretched size.
    const engine::Size window = engine::Director::sharedDirector()->getWinSize();
    // In a window 1136 points wide, the run zone is 160 to 568 and the hero's limits are 80 and
    // 1056.
    _role_running_left_clip_pos_x = 160;
    _role_running_right_clip_pos_x = window.width * 0.5f;
    _role_left_clip_pos_x = 80;
    _role_right_clip_pos_x = window.width - 80;
    // With a 960 x 640 design in a 1136 x 640 window, _screen_middle is (480, 320) but _ui_middle
    // is (568, 320).
    _screen_width = designWidth;
    _screen_heigth = designHeight;
    _screen_middle = engine::Point(designWidth * 0.5f, designHeight * 0.5f);
    _ui_width = window.width;
    _ui_heigth = window.height;
    _ui_middle = engine::Point(window.width * 0.5f, window.height * 0.5f);
}

} // namespace Global
