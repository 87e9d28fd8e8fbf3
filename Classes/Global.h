#pragma once

#include "Engine/Core/Geometry.h"

#include <array>

/// Screen metrics, written once at launch, and the texts that many screens share. Lengths are design points.
namespace Global {

void initGlobalParams(float designWidth, float designHeight);

/// The design size, 960 x 640.
extern float _screen_width;
extern float _screen_heigth;
extern engine::Point _screen_middle;

/// What the window really shows: the design size, stretched along one axis on screens of another shape.
extern float _ui_width;
extern float _ui_heigth;
extern engine::Point _ui_middle;

/// The screen positions between which the hero runs without moving the battle camera.
extern float _role_running_left_clip_pos_x;
extern float _role_running_right_clip_pos_x;
/// The screen positions beyond which the hero cannot go.
extern float _role_left_clip_pos_x;
extern float _role_right_clip_pos_x;

/// Gravity, in points per frame per frame.
inline constexpr float _jump_accelerated_speed_y = -1.0f;

extern const std::array<const char*, 13> _str_chinese_numerral;
extern const std::array<const char*, 19> _str_loading_words;

} // namespace Global
