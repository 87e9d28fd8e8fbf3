#pragma once

class KvSelectButton;

/// What the partner hub offers the boxes that open it on its "我的伙伴" tab; the hub implements it.
class PartnerHubTabs {
public:
    virtual ~PartnerHubTabs() = default;
    /// The hub's "我的伙伴" tab button.
    virtual KvSelectButton* getMyPartnersTab() const = 0;
    /// The tab the hub selects once its lists have arrived.
    virtual void setseleBtn(KvSelectButton* tab) = 0;
};
