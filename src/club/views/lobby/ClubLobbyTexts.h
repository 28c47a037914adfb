#pragma once

#include <string>

#include "core/Json.h"

namespace eng {
class Node;
}

// The texts and the owner's head that the club card and the switcher's rows both draw from a
// club record. Records come from the server: a field of the wrong kind reads as absent.
namespace ClubLobbyTexts {
int64_t clubIdOf(const Json& club);
// The name cut to `length` characters ("..." after a longer one).
std::string clubName(const Json& club, int length);
// "竞技馆ID:<clubId>".
std::string clubNumber(const Json& club);
// "馆长:<nickname>", the nickname cut to `length` characters; 0 keeps it whole.
std::string owner(const Json& club, int length);
// Sets the text of the label named `name` under `root`, when there is one.
void setText(eng::Node* root, const char* name, const std::string& text);
// The label's text colour, whichever kind of font draws it.
void setColour(eng::Node* label, unsigned char r, unsigned char g, unsigned char b);
// Replaces the holder's head by the owner's avatar at size by size points, rounded.
void putHead(eng::Node* holder, const Json& club, int size);
}  // namespace ClubLobbyTexts
