/*
 * Does nothing when the holder is null or the named child is not a Label.
 */
#include "lobby/views/panel/mail/MailText.h"

#include "engine/draw/Label.h"

void MailText::set(eng::Node* holder, const char* name, const std::string& text) {
    if (auto* label = holder ? dynamic_cast<eng::Label*>(holder->getChildByName(name)) : nullptr)
        label->setString(text);
}
