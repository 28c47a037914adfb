#pragma once

#include <string>

// What the profile controller asks of the open nickname dialog.
class ModifyNickView {
public:
    virtual void showTips(const std::string& text) = 0;
    virtual void showLackMoney(bool lacking) = 0;

protected:
    ~ModifyNickView() = default;
};
