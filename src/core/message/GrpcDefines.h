/*
 * Turns one list of service and method pairs into named call descriptors, a table of them and a
 * lookup by path. The list macro takes another macro as its argument and applies it to each pair,
 * so the declarations here, the definitions in GrpcDefines.cpp and the address table there stay in
 * step from a single entry. Code that knows its call at compile time names the member; code that
 * holds only a path goes through findByPath, whose map is filled from all() on its first use. Both
 * ways lead to the same static object, so descriptor pointers can be compared by address and
 * nobody has to free them.
 */
#pragma once

#include <string>
#include <vector>

#include "core/message/CallDescriptor.h"

// Every server call of the system, one descriptor per method, named service_method and
// travelling as "service.method". X(service, method) is applied to each.
#define PHZ_GRPC_DESCRIPTORS(X)                  \
    X(auth, authAccount)                         \
    X(auth, authByAliyun)                        \
    X(auth, authByChannel)                       \
    X(auth, authByGuid)                          \
    X(auth, authPhone)                           \
    X(auth, authToken)                           \
    X(auth, authWeChat)                          \
    X(auth, verifyPhone)                         \
    X(auth, notifyDisconnect)                    \
    X(auth, zpAuth)                              \
    X(gameDispatcher, joinMatchRoom)             \
    X(gameDispatcher, joinRoom)                  \
    X(item, cancelUserAttired)                   \
    X(item, changeUserAttired)                   \
    X(item, getAttiredConfig)                    \
    X(item, getItemSynthetizeList)               \
    X(item, getOneMonthCard)                     \
    X(item, getUserAttired)                      \
    X(item, getUserMonthCards)                   \
    X(item, incUserItem)                         \
    X(item, itemRecycle)                         \
    X(item, itemSynthetize)                      \
    X(item, synAllItems)                         \
    X(item, synItemConf)                         \
    X(item, useAttiredItem)                      \
    X(item, usePhoneRechargeItem)                \
    X(item, flushUserAttired)                    \
    X(item, flushUserItems)                      \
    X(item, useItem)                             \
    X(mail, deleteZpMails)                       \
    X(mail, getReceiveZpMails)                   \
    X(mail, getZpMails)                          \
    X(mail, receiveZpMails)                      \
    X(mail, sendZpMails)                         \
    X(mail, setReadedZpMails)                    \
    X(mail, flushReceiveZpMail)                  \
    X(mail, flushZpMail)                         \
    X(mall, checkAppstorePay)                    \
    X(mall, getActivityInfo)                     \
    X(mall, getAds)                              \
    X(mall, getGoodsInfoById)                    \
    X(mall, getGoodsList)                        \
    X(mall, getMallList)                         \
    X(mall, getPayData)                          \
    X(mall, getRegionInfo)                       \
    X(mall, getUserMallLimitInfo)                \
    X(mall, purchaseItem)                        \
    X(mall, unifiedOrder)                        \
    X(mall, flushRechargeInfo)                   \
    X(mall, flushRechargeResult)                 \
    X(match, avoidRelegation)                    \
    X(match, getConfigTemplates)                 \
    X(match, getMatchInfo)                       \
    X(match, getMatchRoomDataExtend)             \
    X(match, getMatchRoomDataExtends)            \
    X(match, getPlayerProps)                     \
    X(match, getPlayingMutexMatchRoomDataExtend) \
    X(match, getRankAward)                       \
    X(match, getRankHistory)                     \
    X(match, getRankInfo)                        \
    X(match, quitMatch)                          \
    X(match, save)                               \
    X(match, signUp)                             \
    X(match, notify)                             \
    X(match, rankAwardPush)                      \
    X(player, bindIDCard)                        \
    X(player, bindPhone)                         \
    X(player, bindWechat)                        \
    X(player, buttonStat)                        \
    X(player, changeNickName)                    \
    X(player, changeUserInfo)                    \
    X(player, changeUserInfoFirstTime)           \
    X(player, checkPhone)                        \
    X(player, doItemTransfer)                    \
    X(player, getActivityConf)                   \
    X(player, getBindAwardConf)                  \
    X(player, getChangeNickNameInfo)             \
    X(player, getItemTransferInfo)               \
    X(player, getNotice)                         \
    X(player, getRelieve)                        \
    X(player, getRelieveConfig)                  \
    X(player, getSystemRadio)                    \
    X(player, setUserLocation)                   \
    X(player, pushNotice)                        \
    X(room, create)                              \
    X(room, deleteClientData)                    \
    X(room, dismiss)                             \
    X(room, getClientData)                       \
    X(room, getConfigTemplates)                  \
    X(room, getPlayingRooms)                     \
    X(room, getPrivateInfo)                      \
    X(room, getRecordRounds)                     \
    X(room, getRecords)                          \
    X(room, getReplay)                           \
    X(room, join)                                \
    X(room, kick)                                \
    X(room, leave)                               \
    X(room, make)                                \
    X(room, ready)                               \
    X(room, sendEmoji)                           \
    X(room, setClientData)                       \
    X(room, speak)                               \
    X(room, sync)                                \
    X(room, takeOver)                            \
    X(room, vote)                                \
    X(room, emoji)                               \
    X(room, finish)                              \
    X(room, init)                                \
    X(room, location)                            \
    X(room, observe)                             \
    X(room, offline)                             \
    X(room, sitDown)                             \
    X(room, takenOver)                           \
    X(room, voice)                               \
    X(task, getPlatformTask)                     \
    X(task, setShareTaskStatus)                  \
    X(task, takeAwards)                          \
    X(ui, getMatchHall)                          \
    X(club, approveJoinClub)                     \
    X(club, banOrUnBanGame)                      \
    X(club, changeClubName)                      \
    X(club, changeMemberMark)                    \
    X(club, changePartner)                       \
    X(club, closeMQ)                             \
    X(club, create)                              \
    X(club, createCustomConfig)                  \
    X(club, createDesk)                          \
    X(club, createPlayWay)                       \
    X(club, deleteCustomConfig)                  \
    X(club, deletePlayWay)                       \
    X(club, dismissClub)                         \
    X(club, dismissClubDesk)                     \
    X(club, exitClub)                            \
    X(club, getApproveList)                      \
    X(club, getBriefById)                        \
    X(club, getClubInfo)                         \
    X(club, getClubList)                         \
    X(club, getClubTrends)                       \
    X(club, getConfigTemplates)                  \
    X(club, getDefaultSetting)                   \
    X(club, getDeskInfo)                         \
    X(club, getDeskInfos)                        \
    X(club, getFriends)                          \
    X(club, getMemberList)                       \
    X(club, getMemberRanks)                      \
    X(club, getPartnerRanks)                     \
    X(club, getPartnerTabs)                      \
    X(club, getRecord)                           \
    X(club, getRecords)                          \
    X(club, getRedDot)                           \
    X(club, getReplays)                          \
    X(club, getSelectPartners)                   \
    X(club, getVerifyCode)                       \
    X(club, invite)                              \
    X(club, inviteGame)                          \
    X(club, isProxy)                             \
    X(club, joinClub)                            \
    X(club, kickMember)                          \
    X(club, saveCustomConfig)                    \
    X(club, savePlayWay)                         \
    X(club, setOrUnSetPartner)                   \
    X(club, switchSubscribe)                     \
    X(club, switchVicePresident)                 \
    X(club, useMonthCard)                        \
    X(club, pushInviteGame)                      \
    X(club, pushRedDot)                          \
    X(club, pushSubject)

// The descriptor table, read by name (`GrpcDefines::room_join`), and the compiled protobuf
// descriptor files the first stream client loads.
class GrpcDefines {
public:
// Makes one entry into a member declaration: (room, join) becomes `static const CallDescriptor
// room_join;`. The semicolon belongs to the macro because the list puts no separator between its
// entries. The value is given in GrpcDefines.cpp, where a second macro pastes the same two words
// into the same member name and also turns them into the strings "room.join" and "/room/join".
// Respelling an entry therefore changes those strings along with the C++ name, and the path lookup
// matches exactly, letter case included. The helper is undefined right after use, while the list
// macro stays defined because GrpcDefines.cpp expands it twice more.
#define PHZ_GRPC_DECLARE(service, method) static const CallDescriptor service##_##method;
    // Expands to one public member per entry, so a new call needs just its X line in the list.
    // Each line of the list except the last must end in a backslash; an entry appended after the
    // last one needs a backslash added to the line before it. A // comment inside the list would
    // swallow the entries below it, since lines are joined before comments are removed. The joined
    // name has to be unique: create may stand under both room and club, giving room_create and
    // club_create, but the same pair twice would declare one member twice and not compile.
    PHZ_GRPC_DESCRIPTORS(PHZ_GRPC_DECLARE)
#undef PHZ_GRPC_DECLARE

    // Resource names, looked up through the engine's file search paths.
    static std::vector<std::string> getPbFileList();
    // Pointers to the descriptors in the order of the list, none of them null: auth_authAccount is
    // at index 0 and gameDispatcher_joinMatchRoom, after the ten auth entries, at index 10. An
    // entry inserted in the middle shifts the indexes behind it, so an index is no lasting id for
    // a call; the path or the member name is. The vector is a local static built on the first
    // call, and later calls return the same one without rebuilding it. Building it takes addresses
    // only and reads no descriptor, whereas findByPath reads each k8sPath when it fills its map.
    static const std::vector<const CallDescriptor*>& all();
    // The descriptor of a stream path, or null.
    static const CallDescriptor* findByPath(const std::string& k8sPath);
};
