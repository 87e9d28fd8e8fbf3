#include "Community/PnlPanelCommunityPart.h"
