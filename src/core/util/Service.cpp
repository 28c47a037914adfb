/*
 * Puts the refusal of a second service into words, logs it and throws the same text.
 */
#include "core/util/Service.h"

#include <stdexcept>

#include "core/Global.h"

void refuseSecond(const std::string& typeName, const char* refusal) {
    const std::string message =
        refusal ? std::string(refusal) : "singleton mode: " + typeName + " exists on this director";
    printError("%s", message.c_str());
    throw std::logic_error(message);
}
