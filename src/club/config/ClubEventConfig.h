/*
 * Holds the event name constants the club area dispatches and listens by, as plain C strings
 * compared by their text. Two families live here: the names inside the namespace, whose texts
 * start with "CLUB_CFG_", and the names at global scope, whose texts start with "CLUB_EVENT_". The
 * differing prefixes keep the two families from meeting. Only the first family is gathered in the
 * array `ALL`, which is written out by hand, so a new name has to be entered twice: once as a
 * constant and once in the array.
 */
#pragma once

// The club's own event names: every change of the club records and a few requests between
// club screens. Each text carries the "CLUB_CFG_" prefix so that it cannot meet another
// area's event name.
namespace clubEventConfig {

// Each text is the prefix followed by the constant's own name, so ADD_CLUB reads
// "CLUB_CFG_ADD_CLUB". Keep to this when adding a name: distinct constant names then give distinct
// texts, which a copied line with an unchanged string would break without a compile error.
inline constexpr const char* ADD_CLUB = "CLUB_CFG_ADD_CLUB";
inline constexpr const char* DELETE_CLUB = "CLUB_CFG_DELETE_CLUB";
inline constexpr const char* CHANGE_CLUB_LIST = "CLUB_CFG_CHANGE_CLUB_LIST";
inline constexpr const char* UPDATE_CLUB = "CLUB_CFG_UPDATE_CLUB";
inline constexpr const char* ADD_PLAY_WAY = "CLUB_CFG_ADD_PLAY_WAY";
inline constexpr const char* DELETE_PLAY_WAY = "CLUB_CFG_DELETE_PLAY_WAY";
inline constexpr const char* CHANGE_PLAY_WAY_LIST = "CLUB_CFG_CHANGE_PLAY_WAY_LIST";
inline constexpr const char* UPDATE_PLAY_WAY = "CLUB_CFG_UPDATE_PLAY_WAY";
inline constexpr const char* ADD_CUSTOM_CONFIG = "CLUB_CFG_ADD_CUSTOM_CONFIG";
inline constexpr const char* DELETE_CUSTOM_CONFIG = "CLUB_CFG_DELETE_CUSTOM_CONFIG";
inline constexpr const char* CHANGE_CUSTOM_CONFIG_LIST = "CLUB_CFG_CHANGE_CUSTOM_CONFIG_LIST";
inline constexpr const char* UPDATE_CUSTOM_CONFIG = "CLUB_CFG_UPDATE_CUSTOM_CONFIG";
// Desks, members and join requests have separate names for one added entry and for an added list.
// A listener registered for the single name does not hear the list name, since the texts differ.
inline constexpr const char* ADD_DESK_INFO = "CLUB_CFG_ADD_DESK_INFO";
inline constexpr const char* ADD_DESK_INFO_LIST = "CLUB_CFG_ADD_DESK_INFO_LIST";
inline constexpr const char* DELETE_DESK_INFO = "CLUB_CFG_DELETE_DESK_INFO";
inline constexpr const char* UPDATE_DESK_INFO = "CLUB_CFG_UPDATE_DESK_INFO";
inline constexpr const char* CHANGE_DESK_INFO_LIST = "CLUB_CFG_CHANGE_DESK_INFO_LIST";
inline constexpr const char* GET_DESK_INFOS = "CLUB_CFG_GET_DESK_INFOS";
// The last name of this group is CHANGE_PRIVILEGE, without the _LIST ending that the other record
// groups use for theirs.
inline constexpr const char* ADD_PRIVILEGE = "CLUB_CFG_ADD_PRIVILEGE";
inline constexpr const char* DELETE_PRIVILEGE = "CLUB_CFG_DELETE_PRIVILEGE";
inline constexpr const char* UPDATE_PRIVILEGE = "CLUB_CFG_UPDATE_PRIVILEGE";
inline constexpr const char* CHANGE_PRIVILEGE = "CLUB_CFG_CHANGE_PRIVILEGE";
inline constexpr const char* ADD_MEMBER = "CLUB_CFG_ADD_MEMBER";
inline constexpr const char* ADD_MEMBER_LIST = "CLUB_CFG_ADD_MEMBER_LIST";
inline constexpr const char* DELETE_MEMBER = "CLUB_CFG_DELETE_MEMBER";
inline constexpr const char* CHANGE_MEMBER_LIST = "CLUB_CFG_CHANGE_MEMBER_LIST";
inline constexpr const char* UPDATE_MEMBER = "CLUB_CFG_UPDATE_MEMBER";
inline constexpr const char* GET_MEMBER_LIST = "CLUB_CFG_GET_MEMBER_LIST";
inline constexpr const char* ADD_JOIN_ASK = "CLUB_CFG_ADD_JOIN_ASK";
inline constexpr const char* ADD_JOIN_ASK_LIST = "CLUB_CFG_ADD_JOIN_ASK_LIST";
inline constexpr const char* DELETE_JOIN_ASK = "CLUB_CFG_DELETE_JOIN_ASK";
inline constexpr const char* UPDATE_JOIN_ASK = "CLUB_CFG_UPDATE_JOIN_ASK";
inline constexpr const char* CHANGE_JOIN_ASK_LIST = "CLUB_CFG_CHANGE_JOIN_ASK_LIST";
inline constexpr const char* UPDATE_JOIN_ASK_HINT = "CLUB_CFG_UPDATE_JOIN_ASK_HINT";
inline constexpr const char* GET_JOIN_ASK_LIST = "CLUB_CFG_GET_JOIN_ASK_LIST";
inline constexpr const char* NAVI_TO_SERVICE = "CLUB_CFG_NAVI_TO_SERVICE";
inline constexpr const char* REFRESH_IN_MEMBER_INFO = "CLUB_CFG_REFRESH_IN_MEMBER_INFO";
inline constexpr const char* RULE_ITEM_CHANGED = "CLUB_CFG_RULE_ITEM_CHANGED";

// Every name above, in the order of the table, for checks that they stay distinct.
inline constexpr const char* ALL[] = {
    ADD_CLUB,
    DELETE_CLUB,
    CHANGE_CLUB_LIST,
    UPDATE_CLUB,
    ADD_PLAY_WAY,
    DELETE_PLAY_WAY,
    CHANGE_PLAY_WAY_LIST,
    UPDATE_PLAY_WAY,
    ADD_CUSTOM_CONFIG,
    DELETE_CUSTOM_CONFIG,
    CHANGE_CUSTOM_CONFIG_LIST,
    UPDATE_CUSTOM_CONFIG,
    ADD_DESK_INFO,
    ADD_DESK_INFO_LIST,
    DELETE_DESK_INFO,
    UPDATE_DESK_INFO,
    CHANGE_DESK_INFO_LIST,
    GET_DESK_INFOS,
    ADD_PRIVILEGE,
    DELETE_PRIVILEGE,
    UPDATE_PRIVILEGE,
    CHANGE_PRIVILEGE,
    ADD_MEMBER,
    ADD_MEMBER_LIST,
    DELETE_MEMBER,
    CHANGE_MEMBER_LIST,
    UPDATE_MEMBER,
    GET_MEMBER_LIST,
    ADD_JOIN_ASK,
    ADD_JOIN_ASK_LIST,
    DELETE_JOIN_ASK,
    UPDATE_JOIN_ASK,
    CHANGE_JOIN_ASK_LIST,
    UPDATE_JOIN_ASK_HINT,
    GET_JOIN_ASK_LIST,
    NAVI_TO_SERVICE,
    REFRESH_IN_MEMBER_INFO,
    RULE_ITEM_CHANGED,
};

}  // namespace clubEventConfig

// The events between the club and the lobby, the waiting room and the bag.
inline constexpr const char* CLUB_EVENT_REQUEST_OPEN_CREATE_ROOM = "CLUB_EVENT_REQUEST_OPEN_CREATE_ROOM";
// From here on the names are global, so they are used without a namespace qualifier and must not
// clash with any other global name of a file that includes this header. A check that walks `ALL`
// does not reach them.
inline constexpr const char* CLUB_EVENT_OPEN_JOIN_ROOM = "CLUB_EVENT_OPEN_JOIN_ROOM";
inline constexpr const char* CLUB_EVENT_REQUEST_OPEN_JOIN_CLUB = "CLUB_EVENT_REQUEST_OPEN_JOIN_CLUB";
inline constexpr const char* CLUB_EVENT_REQUEST_ENTER_CLUB = "CLUB_EVENT_REQUEST_ENTER_CLUB";
inline constexpr const char* CLUB_EVENT_OPEN_FRIEND_LIST = "CLUB_EVENT_OPEN_FRIEND_LIST";
inline constexpr const char* CLUB_EVENT_RECOMMEND_PURCHASE_MONTH_CARDS = "CLUB_EVENT_RECOMMEND_PURCHASE_MONTH_CARDS";
// This text and the one below differ in RECOMMEND against REQUEST and in a final S. Both constants
// have the same type, so a mix-up compiles and merely reaches the wrong listeners.
inline constexpr const char* CLUB_EVENT_RECOMMEND_EQUIP_MONTH_CARDS = "CLUB_EVENT_RECOMMEND_EQUIP_MONTH_CARDS";
inline constexpr const char* CLUB_EVENT_REQUEST_EQUIP_MONTH_CARD = "CLUB_EVENT_REQUEST_EQUIP_MONTH_CARD";
inline constexpr const char* CLUB_EVENT_GET_CLUB_LIST = "CLUB_EVENT_GET_CLUB_LIST";
inline constexpr const char* CLUB_EVENT_GET_CLUB_INFO = "CLUB_EVENT_GET_CLUB_INFO";
inline constexpr const char* CLUB_EVENT_SHOW_LOBBY_RED_POINT = "CLUB_EVENT_SHOW_LOBBY_RED_POINT";
inline constexpr const char* CLUB_EVENT_HIDE_LOBBY_RED_POINT = "CLUB_EVENT_HIDE_LOBBY_RED_POINT";
