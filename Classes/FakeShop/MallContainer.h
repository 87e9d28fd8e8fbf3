#pragma once

#include "Controlls/Panel.h"

/// The layer that holds the second mall's cells inside its scroll view; it binds nothing of its own.
class MallContainer : public Panel<MallContainer, TouchLayer> {};

using MallContainerLoader = PanelLoader<MallContainer>;
