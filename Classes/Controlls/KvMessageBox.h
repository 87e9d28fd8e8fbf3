#pragma once

#include "Controlls/BaseMessageBox.h"

/// The plain confirm box: type 1 has one button "确定", type 2 one button "取消", type 3 "确定" and "取消".
class KvMessageBox : public BaseMessageBox {
public:
    enum Type : int32_t { kConfirm = 1, kCancelOnly = 2, kConfirmOrCancel = 3 };

    static KvMessageBox* create(int type, const char* title, const char* message, const Handler& ok,
                                const Handler& cancelHandler);

    void setOKBtnText(const char* text);
    /// The button that means cancel: the only one of type 2, the second of type 3; type 1 has none.
    void setCancelBtnText(const char* text);
    virtual void onOK(engine::Node* sender);
    virtual void onCancel(engine::Node* sender);
    int getType() const { return m_type; }

private:
    int m_type = kConfirm;
};
