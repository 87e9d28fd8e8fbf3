/*
 * Fills and shows the tip, then queues its hiding; before reusing it, a caller stops the earlier
 * action, which would hide the new text too soon.
 */
#include "Community/Nerve/PnlNerveTip.h"

#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"

using namespace engine;

void PnlNerveTip::setContent(const std::string& name, const std::string& attributeName, int value) {
    setVisible(true);
    m_name->setString(name);
    m_attrName->setString(attributeName + "：");
    m_attrValue->setString(format("+%d", value));
    runAction(Sequence::create({DelayTime::create(kShownSeconds), Hide::create()}));
}
