#pragma once

/// The lines of what a paid exchange gave, "name X amount", as the reward windows toast them.
namespace BonusToast {

/// Toasts one line a gain of the exchange; nothing for an exchange the table lacks.
void showGains(int exchangeId);

} // namespace BonusToast
