#pragma once

#include <vector>

struct one_round_battle_prize_t;

/// How many of an item the rounds of an automatic battle gave, over both reward lists of every round.
int getItemCount(const std::vector<one_round_battle_prize_t>* prizes, int itemId);
