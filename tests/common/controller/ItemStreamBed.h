#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/controller/AttiredController.h"
#include "common/controller/ItemController.h"
#include "common/model/CurrentUser.h"
#include "common/model/UserData.h"
#include "common/views/common/ToastNode.h"
#include "config/AppConfig.h"
#include "core/event/EventUtils.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/MessageCenter.h"
#include "core/message/grpc/GrpcService.h"
#include "support/FakeGrpcHub.h"
#include "support/ToastTexts.h"
#include "support/engine/HeadlessDirector.h"

// The item store and the attire controller over a connected stream whose server the test
// plays: requests are read from what the client sent, replies and pushes are framed as the
// server sends them. The player is logged in as user 7 unless a test logs out.
class ItemStreamBed {
public:
    struct Sent {
        std::string requestId;
        Json body;
    };

    // `frameWidth`: the screen's width in pixels at a height of 750; the design follows from it.
    explicit ItemStreamBed(int frameWidth = 1334) : headless(frameWidth, 750, static_cast<float>(frameWidth)) {
        AppConfig::applyDesignResolution(headless.director());
        ResManager::getInstance().addResMap("common.TextureMap");
        SceneManager::getInstance().init(&headless.scene());
        ItemController::getInstance().clear();
        AttiredController::getInstance().clear();
        MessageCenter& center = MessageCenter::getInstance();
        ItemController::registerHandlers(center);
        AttiredController::registerHandlers(center);
        AttiredController::registerListeners();
        user.userData = {{"guid", "7"}, {"code", 1007}, {"nickName", "seven"}, {"avatar", "head.png"}};
        CurrentUser::setSource([this]() -> UserData* { return loggedIn ? &user : nullptr; });
        center.createNetClient("127.0.0.1", 6000, nullptr, MessageCenter::NET_TYPE_GRPC);
        hub.latest()->emitState(GrpcService::CONNECT);
    }
    ~ItemStreamBed() {
        CurrentUser::setSource(nullptr);
        ItemController::getInstance().clear();
        AttiredController::getInstance().clear();
    }

    FakeGrpcService& server() { return *hub.latest(); }
    // The requests of that path sent so far, oldest first.
    std::vector<Sent> sent(const std::string& path) {
        std::vector<Sent> list;
        for (const ConnectRequest& r : server().sent) {
            if (r.path() == path) list.push_back({r.requestid(), Json::parse(r.json().empty() ? "null" : r.json())});
        }
        return list;
    }
    Sent last(const std::string& path) {
        std::vector<Sent> list = sent(path);
        EXPECT_FALSE(list.empty()) << path << " was not sent";
        return list.empty() ? Sent{} : list.back();
    }
    void reply(const std::string& path, const Json& body) { server().reply(last(path).requestId, body.dump()); }
    void push(const std::string& path, const Json& body) {
        ConnectResponse r;
        r.set_path(path);
        r.set_json(body.dump());
        server().emitFrame(r);
    }
    // The texts of the toasts showing, oldest first.
    std::vector<std::string> toasts() const {
        std::vector<std::string> texts;
        test_support::collectToastTexts(SceneManager::getInstance().getRoot(), texts);
        return texts;
    }
    // Records every event of those names as "NAME" or "NAME:data".
    void record(const std::vector<std::string>& names) {
        for (const std::string& n : names) {
            EventUtils::registeEventListener("ItemStreamBed", n, [this, n](Json& e) {
                events.push_back(e.contains("data") && !e["data"].is_null() ? n + ":" + e["data"].dump() : n);
            });
        }
    }

    eng::test::HeadlessDirector headless;
    FakeGrpcHub hub;
    UserData user;
    bool loggedIn = true;
    std::vector<std::string> events;
};
