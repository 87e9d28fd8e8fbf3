#pragma once

#include "Controlls/Panel.h"

/// A town panel read from a scene file that has no members, no callbacks and nothing to build of its own; no screen
/// of the town opens it.
class PnlPanelCommunityPart : public Panel<PnlPanelCommunityPart, TouchLayer> {};

using PnlPanelCommunityPartLoader = PanelLoader<PnlPanelCommunityPart>;
