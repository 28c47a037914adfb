/*
 * Hands standard input and output to one request handler until the input ends; error answers leave
 * the exit status at 0, while an unknown argument gives 2.
 */
#include "phz-rules/RulesRequestHandler.h"

#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << phz::tool::RulesRequestHandler::helpText();
            return 0;
        }
        std::cerr << "phz-rules: unknown argument " << argv[i] << " (see --help)\n";
        return 2;
    }
    std::ios::sync_with_stdio(false);
    phz::tool::RulesRequestHandler handler;
    handler.run(std::cin, std::cout);
    return 0;
}
