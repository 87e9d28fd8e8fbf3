#pragma once

#include "Controlls/BaseMessageBox.h"

/// Confirms a purchase: the goods' picture and count, and what it costs in gold or silver.
class BuyMessageBox : public BaseMessageBox {
public:
    static BuyMessageBox* create(const char* message, const char* picture, int count, int price, bool gold,
                                 const Handler& ok, const Handler& cancelHandler);
    void onOK(engine::Node* sender) { onFunc1(sender); }
    void onCancel(engine::Node* sender) { onFunc2(sender); }
};
