#pragma once

/// Plugs the screens that exist into the scene flow and the session: the builders of each scene kind, the two
/// overlays, the toasts of server errors and the network-wait indicator. Called once, at launch.
void wireScreens();
