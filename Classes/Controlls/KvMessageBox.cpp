#include "Controlls/KvMessageBox.h"

KvMessageBox* KvMessageBox::create(int type, const char* title, const char* message, const Handler& ok,
                                   const Handler& cancelHandler) {
    auto* box = engine::make<KvMessageBox>();
    if (!box->init(title, message, type == kConfirmOrCancel, ok, cancelHandler)) {
        return nullptr;
    }
    box->m_type = type;
    box->setOKBtnText("确定");
    box->setCancelBtnText("取消");
    return box;
}

void KvMessageBox::setOKBtnText(const char* text) {
    setBtnText(1, text);
}

void KvMessageBox::setCancelBtnText(const char* text) {
    if (m_type == kCancelOnly) {
        setBtnText(1, text);
    } else if (m_type == kConfirmOrCancel) {
        setBtnText(2, text);
    }
}

void KvMessageBox::onOK(engine::Node* sender) {
    onFunc1(sender);
}

void KvMessageBox::onCancel(engine::Node* sender) {
    if (m_type == kCancelOnly) {
        onFunc1(sender);
    } else if (m_type == kConfirmOrCancel) {
        onFunc2(sender);
    }
}
