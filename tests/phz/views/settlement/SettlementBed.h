#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/event/EventUtils.h"
#include "core/manager/ResManager.h"
#include "core/util/ScreenMetrics.h"
#include "core/util/TimeUtils.h"
#include "engine/core/LayerColor.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/RoomRecords.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/model/PHZSettlementData.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/settlement/PHZSettlement.h"
#include "support/engine/HeadlessDirector.h"
#include "support/engine/ScreenPictures.h"

// A table of two or three seats seen from 1001, with the game record filled and the server
// clock following the virtual one, on which round results are shown.
class SettlementBed : public ::testing::Test {
protected:
    static constexpr int64_t kNow = 1'800'000'000;

    explicit SettlementBed(int seats = 3) : hd_(1334, 750, 1334.f) {
        display().setConstants();
        ResManager::getInstance().addResMap("phz.TextureMap");
        TimeUtils::setDeviceClock([this] { return kNow + static_cast<int64_t>(clock_); });
        TimeUtils::setServerTime(kNow);
        phz::PHZNamespace::create();
        seat(seats, 0, phz::enums::GAME_TYPE::BATTLE);
    }
    ~SettlementBed() override { TimeUtils::setDeviceClock({}); }

    // A fresh room record of `seats` players with this xing type, in this table mode.
    void seat(int seats, int xingType, int mode) {
        Json room = seats == 2 ? room_records::twoSeats() : room_records::threeSeats();
        room["config"]["ziPai"]["fanXingType"] = xingType;
        game().processGameData(room, "1001", false);
        game().setGameType(mode);
    }
    phz::PHZGameData& game() { return phz::PHZNamespace::find()->gameplayCtl->getGameData(); }

    static Json cards(Json hand, Json desk, int huCard = 0) {
        return {{"handCards", std::move(hand)},
                {"deskCards", std::move(desk)},
                {"handCardHuCounts", Json::array()},
                {"deskCardHuCounts", Json::array()},
                {"huCard", huCard}};
    }
    static Json agent(const std::string& guid, Json cardsInfo, Json settleInfo) {
        return {{"guid", guid}, {"cardsInfo", std::move(cardsInfo)}, {"settleInfo", std::move(settleInfo)}};
    }
    // The room of a "room.finish" push with this settlement; the next round `next` seconds on.
    static Json finishRoom(const Json& settle, int64_t next = 20, int64_t ready = 10, int playingState = 1) {
        const Json roomInfo = {{"nextRoundStartTime", (kNow + next) * 1000}, {"readyTime", ready * 1000}};
        return {{"code", 654321},
                {"playingState", playingState},
                {"finishInfo", {{"settleInfo", settle.dump()}, {"roomInfo", roomInfo.dump()}}}};
    }
    // A won round: 1001 wins with a hu card 5 in its hand and its desk.
    static Json wonRound(Json fanXing, Json pile) {
        return {{"agentInfo",
                 {agent("1001", cards({{5, 6, 7}, {2, 2}, {3, 9}}, {{5, 5, 5}, {12, 12, 12}}, 5),
                        {{"scoreChange", 24},
                         {"huShu", 18},
                         {"ziMo", 1},
                         {"resultLabel", 1},
                         {"mingTangs", {{{"name", "红胡"}, {"settlementScore", 4}}}}}),
                  agent("1002", cards({{1, 1}, {3, 4}}, {{11, 11, 11}}), {{"scoreChange", -12}, {"resultLabel", 2}}),
                  agent("1003", cards({{8, 8}, {19, 20}}, Json::array()), {{"scoreChange", -12}})}},
                {"fanXingInfo", std::move(fanXing)},
                {"diCardInfo", std::move(pile)}};
    }

    // Shows the result of `room` as the table would: a new overlay in the scene.
    phz::PHZSettlement& show(const Json& room, const std::string& winner = "1001", bool draw = false) {
        record_ = std::make_shared<phz::PHZSettlementData>(room, Json());
        record_->setWinGUid(winner);
        record_->setIsHuangZhuang(draw);
        auto overlay = std::make_unique<phz::PHZSettlement>(record_);
        overlay_ = &hd_.scene().addChild(std::move(overlay), 7);
        return *overlay_;
    }
    // Steps the virtual clock in frames of 1/60 s.
    void advance(double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            hd_.advance(1.0 / 60, 1.f / 60);
            clock_ += 1.0 / 60;
        }
    }
    // Steps until `done` holds; the virtual time it took, or -1 after `limit` seconds.
    template <class Fn>
    double timeUntil(Fn&& done, double limit = 30) {
        const double start = clock_;
        while (!done()) {
            if (clock_ - start > limit) return -1;
            advance(1.0 / 60);
        }
        return clock_ - start;
    }
    eng::Node* at(const char* path) const { return overlay_->layout()->getChildByPath(path); }

    eng::test::HeadlessDirector hd_;
    double clock_ = 0;
    std::shared_ptr<phz::PHZSettlementData> record_;
    phz::PHZSettlement* overlay_ = nullptr;
};
