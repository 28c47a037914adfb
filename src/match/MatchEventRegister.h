#pragma once

// The routes from the match events to the match controllers, under the tag
// "MATCH_CUSTOM_EVENT". A route whose payload lacks a field it needs logs one line ("need
// gameID", "need data", ...) and does nothing else.
class MatchEventRegister {
public:
    static constexpr const char* TAG = "MATCH_CUSTOM_EVENT";

    static void registerListeners();
};
