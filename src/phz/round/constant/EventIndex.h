/*
 * Holds the event texts that connect those who raise a game event with those who listen for it.
 * Both sides should use these constants, since a mistyped literal still compiles and simply never
 * matches. Each EVENT_ constant has its own name with PHZ_ in front as its text, which keeps the
 * texts distinct within this list. Three of them are aliases of the global names at the top.
 */
#pragma once

// Names of the game events through which the round engine tells the table views what happened.
namespace phz::eventIdx {

// Raised by the lobby and match code under these global names; the game listens to the same texts.
inline constexpr const char* PHZ_EVENT_COMEBACK = "PHZ_EVENT_COMEBACK";
// These global names are defined first because the aliases near the end of the list refer to them.
inline constexpr const char* PHZ_EVENT_REPLAY = "PHZ_EVENT_REPLAY";
inline constexpr const char* PHZ_EVENT_SHOW_CARDBOX = "PHZ_EVENT_SHOW_CARDBOX";

// From here to EVENT_NM_RANKCHANGE every constant counts towards EVENT_COUNT.
inline constexpr const char* EVENT_SENDINFO = "PHZ_EVENT_SENDINFO";
inline constexpr const char* EVENT_UPDATE_DEALER = "PHZ_EVENT_UPDATE_DEALER";
inline constexpr const char* EVENT_SENDHANDCARD = "PHZ_EVENT_SENDHANDCARD";
inline constexpr const char* EVENT_UPDATE_CARDCOUNT = "PHZ_EVENT_UPDATE_CARDCOUNT";
inline constexpr const char* EVENT_UPDATE_CURROUND = "PHZ_EVENT_UPDATE_CURROUND";
inline constexpr const char* EVENT_UPDATE_SCORE = "PHZ_EVENT_UPDATE_SCORE";
inline constexpr const char* EVENT_UPDATE_HANDCARDBOX = "PHZ_EVENT_UPDATE_HANDCARDBOX";
// A different event from EVENT_UPDATE_CARDCOUNT; the names are close but the texts do not match
// each other.
inline constexpr const char* EVENT_UPDATECARD = "PHZ_EVENT_UPDATECARD";
inline constexpr const char* EVENT_TUOGUAN = "PHZ_EVENT_TUOGUAN";
inline constexpr const char* EVENT_JOINROOM = "PHZ_EVENT_JOINROOM";
inline constexpr const char* EVENT_CUTDOWN = "PHZ_EVENT_CUTDOWN";
inline constexpr const char* EVENT_ACTIONCOME = "PHZ_EVENT_ACTIONCOME";
inline constexpr const char* EVENT_DOACTION = "PHZ_EVENT_DOACTION";
inline constexpr const char* EVENT_NOTIFYPLAYCARD = "PHZ_EVENT_NOTIFYPLAYCARD";
inline constexpr const char* EVENT_NOTIFYSELECT = "PHZ_EVENT_NOTIFYSELECT";
inline constexpr const char* EVENT_MOCARD = "PHZ_EVENT_MOCARD";
inline constexpr const char* EVENT_DOPLAYCARD = "PHZ_EVENT_DOPLAYCARD";
inline constexpr const char* EVENT_NOTIFYDISCARD = "PHZ_EVENT_NOTIFYDISCARD";
inline constexpr const char* EVENT_EATCARD = "PHZ_EVENT_EATCARD";
inline constexpr const char* EVENT_BUMP = "PHZ_EVENT_BUMP";
inline constexpr const char* EVENT_KAIZHAO = "PHZ_EVENT_KAIZHAO";
inline constexpr const char* EVENT_SAO_ACTION = "PHZ_EVENT_SAO_ACTION";
// The _LCTD and _ACTION forms are two separate events, so a listener on one does not receive the
// other.
inline constexpr const char* EVENT_CHONGZHAO_LCTD = "PHZ_EVENT_CHONGZHAO_LCTD";
inline constexpr const char* EVENT_CHONGZHAO_ACTION = "PHZ_EVENT_CHONGZHAO_ACTION";
inline constexpr const char* EVENT_HU = "PHZ_EVENT_HU";
inline constexpr const char* EVENT_DIANPAO = "PHZ_EVENT_DIANPAO";
inline constexpr const char* EVENT_HUANGZHUANG = "PHZ_EVENT_HUANGZHUANG";
inline constexpr const char* EVENT_DANGDI_START = "PHZ_EVENT_DANGDI_START";
inline constexpr const char* EVENT_DANGDI_END = "PHZ_EVENT_DANGDI_END";
inline constexpr const char* EVENT_SETTLEMENT_A = "PHZ_EVENT_SETTLEMENT_A";
inline constexpr const char* EVENT_OFFLINE = "PHZ_EVENT_OFFLINE";
// The spelling LOCALTION is part of the text as well as of the name; both sides match on it, so
// any change has to reach every use of the text.
inline constexpr const char* EVENT_LOCALTION = "PHZ_EVENT_LOCALTION";
inline constexpr const char* EVENT_EMOJI = "PHZ_EVENT_EMOJI";
inline constexpr const char* EVENT_UPDATE_TINGBTN = "PHZ_EVENT_UPDATE_TINGBTN";
inline constexpr const char* EVENT_HANDCARD_SHOWTING = "PHZ_EVENT_HANDCARD_SHOWTING";
inline constexpr const char* EVENT_TING_LIGHT = "PHZ_EVENT_TING_LIGHT";
inline constexpr const char* EVENT_RELEASE_PLAYCARD = "PHZ_EVENT_RELEASE_PLAYCARD";
inline constexpr const char* EVENT_TIMEUP = "PHZ_EVENT_TIMEUP";
inline constexpr const char* EVENT_REPLAY_STATUS = "PHZ_EVENT_REPLAY_STATUS";
// Not to be confused with EVENT_UPDATE_HANDCARDBOX or EVENT_SHOW_CARDBOX, which carry other texts.
inline constexpr const char* EVENT_SHOW_HANDCARDBOX = "PHZ_EVENT_SHOW_HANDCARDBOX";
// Aliases take the pointer of the global constant, so a change to the global text carries over
// here and the two names cannot drift apart.
inline constexpr const char* EVENT_COMEBACK = PHZ_EVENT_COMEBACK;
inline constexpr const char* EVENT_REPLAY = PHZ_EVENT_REPLAY;
inline constexpr const char* EVENT_SHOW_CARDBOX = PHZ_EVENT_SHOW_CARDBOX;
inline constexpr const char* EVENT_UPDATE_CREATEBG = "PHZ_EVENT_UPDATE_CREATEBG";
inline constexpr const char* EVENT_GAME_RESET = "PHZ_EVENT_GAME_RESET";
inline constexpr const char* EVENT_NM_RANKCHANGE = "PHZ_EVENT_NM_RANKCHANGE";

// Counts the EVENT_ constants, the three aliases included and the PHZ_EVENT_ globals left out,
// since those repeat the aliases' texts. It is kept by hand: adding or removing an EVENT_ line
// means changing this number too.
inline constexpr int EVENT_COUNT = 46;

}  // namespace phz::eventIdx
