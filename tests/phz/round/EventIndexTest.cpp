/*
 * Guards the texts behind the round's event constants. No two constants may share a text, since
 * events are told apart by text and a clash would mix up their listeners. Three of the texts are
 * also pinned to exact wording, because code outside the round raises them and a difference would
 * show up only as an event that never arrives, not as a compile error.
 */
#include "phz/round/constant/EventIndex.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace phz {
namespace {

// A new event needs its constant in the list here and a higher EVENT_COUNT. If only one of the two
// is done, the sizes differ and the test fails.
TEST(EventIndex, NamesAreDistinctAndSharedOnesMatchTheLobby) {
    using namespace eventIdx;
    // The set holds std::string, so equal texts collapse into one entry even when the constants
    // are separate pointers; a set of const char* would compare addresses.
    const std::set<std::string> names = {EVENT_SENDINFO,
                                         EVENT_UPDATE_DEALER,
                                         EVENT_SENDHANDCARD,
                                         EVENT_UPDATE_CARDCOUNT,
                                         EVENT_UPDATE_CURROUND,
                                         EVENT_UPDATE_SCORE,
                                         EVENT_UPDATE_HANDCARDBOX,
                                         EVENT_UPDATECARD,
                                         EVENT_TUOGUAN,
                                         EVENT_JOINROOM,
                                         EVENT_CUTDOWN,
                                         EVENT_ACTIONCOME,
                                         EVENT_DOACTION,
                                         EVENT_NOTIFYPLAYCARD,
                                         EVENT_NOTIFYSELECT,
                                         EVENT_MOCARD,
                                         EVENT_DOPLAYCARD,
                                         EVENT_NOTIFYDISCARD,
                                         EVENT_EATCARD,
                                         EVENT_BUMP,
                                         EVENT_KAIZHAO,
                                         EVENT_SAO_ACTION,
                                         EVENT_CHONGZHAO_LCTD,
                                         EVENT_CHONGZHAO_ACTION,
                                         EVENT_HU,
                                         EVENT_DIANPAO,
                                         EVENT_HUANGZHUANG,
                                         EVENT_DANGDI_START,
                                         EVENT_DANGDI_END,
                                         EVENT_SETTLEMENT_A,
                                         EVENT_OFFLINE,
                                         EVENT_LOCALTION,
                                         EVENT_EMOJI,
                                         EVENT_UPDATE_TINGBTN,
                                         EVENT_HANDCARD_SHOWTING,
                                         EVENT_TING_LIGHT,
                                         EVENT_RELEASE_PLAYCARD,
                                         EVENT_TIMEUP,
                                         EVENT_REPLAY_STATUS,
                                         EVENT_SHOW_HANDCARDBOX,
                                         EVENT_COMEBACK,
                                         EVENT_REPLAY,
                                         EVENT_SHOW_CARDBOX,
                                         EVENT_UPDATE_CREATEBG,
                                         EVENT_GAME_RESET,
                                         EVENT_NM_RANKCHANGE};
    // The list names 46 constants. If two of them had the same text, the set would hold 45 and
    // fall short of the count.
    EXPECT_EQ(static_cast<int>(names.size()), EVENT_COUNT);
    // The lobby and match code raise these texts; the game must listen under the same ones.
    EXPECT_STREQ(EVENT_COMEBACK, "PHZ_EVENT_COMEBACK");
    EXPECT_STREQ(EVENT_REPLAY, "PHZ_EVENT_REPLAY");
    EXPECT_STREQ(EVENT_SHOW_CARDBOX, "PHZ_EVENT_SHOW_CARDBOX");
}

}  // namespace
}  // namespace phz
