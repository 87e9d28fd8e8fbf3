#pragma once

#include "Controlls/BaseMessageBox.h"

class KvDownButton;

/// Buys a count of goods for gold: a count between held-down minus and plus buttons and the total it costs. The
/// OK handler finds the chosen count as the tag of the button it gets.
class GoodsCountMessageBox : public BaseMessageBox {
public:
    /// Without a limit the count has no upper bound.
    static constexpr int kNoLimit = -1;
    static constexpr const char* kCountImage = "public/public_num_bg.png";
    static constexpr const char* kTotalImage = "Shop/num_bg.png";
    static constexpr const char* kMinusImage = "public/public_btn_red_reduce.png";
    static constexpr const char* kMinusPressedImage = "public/public_btn_red_reduce_light.png";
    static constexpr const char* kPlusImage = "public/public_btn_red_add.png";
    static constexpr const char* kPlusPressedImage = "public/public_btn_red_add_light.png";

    static GoodsCountMessageBox* create(const char* title, const char* goodsName, int unitCost, const Handler& ok,
                                        const Handler& cancelHandler);
    ~GoodsCountMessageBox() override;

    void onReduceClick(engine::Node* sender);
    void onAddClick(engine::Node* sender);
    /// Hands the count over as the button's tag, then confirms.
    void onOK(engine::Node* sender);
    void onCancel(engine::Node* sender);

    // Setting these does not refresh the labels.
    virtual int getBuyCountLimit() const { return m_limit; }
    virtual void setBuyCountLimit(int limit) { m_limit = limit; }
    virtual int getBuyCount() const { return m_count; }
    virtual void setBuyCount(int count) { m_count = count; }
    virtual int getCost() const { return m_cost; }
    virtual void setCost(int cost) { m_cost = cost; }

    engine::LabelTTF* getCountLabel() const;
    engine::LabelTTF* getTotalLabel() const;
    KvDownButton* getMinusButton() const;
    KvDownButton* getPlusButton() const;

private:
    void refresh();

    engine::Retained<engine::LabelTTF> m_total;
    engine::Retained<engine::LabelTTF> m_countLabel;
    engine::Retained<KvDownButton> m_minus;
    engine::Retained<KvDownButton> m_plus;
    int m_limit = kNoLimit;
    int m_count = 1;
    int m_cost = 0;
};
