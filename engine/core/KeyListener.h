#pragma once

#include <functional>
#include <string>

namespace eng {

// Keys as SDL key codes (SDL_Keycode values); text as UTF-8 from text input.
struct KeyListener {
    std::function<void(int key)> onKeyPressed;
    std::function<void(int key)> onKeyReleased;
    std::function<void(const std::string& text)> onTextInput;
};

}  // namespace eng
