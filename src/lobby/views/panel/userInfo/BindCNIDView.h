#pragma once

#include <string>

// What the profile controller asks of the open identity-card dialog.
class BindCNIDView {
public:
    virtual void showNameTip(const std::string& text) = 0;
    virtual void showIDTip(const std::string& text) = 0;

protected:
    ~BindCNIDView() = default;
};
