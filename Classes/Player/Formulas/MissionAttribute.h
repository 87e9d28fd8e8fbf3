#pragma once

/// The experience a mission gives, by its index.
namespace attrcal::MissionAttribute {

int getMissionExp(unsigned short i);
/// The part of it given only at the first win.
int getMissionFirstExp(unsigned short i);

} // namespace attrcal::MissionAttribute
