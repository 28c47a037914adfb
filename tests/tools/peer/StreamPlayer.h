#pragma once

// A client of the peer over the real stream, for the peer's tests: sends requests and reads
// replies and pushes.
#include <chrono>
#include <memory>
#include <string>

#include <grpcpp/client_context.h>
#include <grpcpp/create_channel.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "connector.grpc.pb.h"

namespace roomtest {

struct StreamPlayer {
    explicit StreamPlayer(const std::string& target)
        : stub(ClientConnectorService::NewStub(grpc::CreateChannel(target, grpc::InsecureChannelCredentials()))) {
        context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(60));
        stream = stub->connect(&context);
    }
    ~StreamPlayer() {
        context.TryCancel();
        stream.reset();
    }
    std::string send(const std::string& path, const nlohmann::json& body) {
        ConnectRequest r;
        r.set_path(path);
        r.set_json(body.dump());
        r.set_requestid(std::to_string(++lastId));
        EXPECT_TRUE(stream->Write(r));
        return r.requestid();
    }

    // The reply to one request; pushes on the way are skipped. `status` gets the frame's status.
    nlohmann::json replyTo(const std::string& id, int* status = nullptr) {
        ConnectResponse in;
        while (stream->Read(&in)) {
            if (in.requestid() != id) continue;
            if (status) *status = in.statuscode();
            return nlohmann::json::parse(in.json(), nullptr, false);
        }
        return nlohmann::json();
    }
    nlohmann::json ask(const std::string& path, const nlohmann::json& body, int* status = nullptr) {
        return replyTo(send(path, body), status);
    }

    std::unique_ptr<ClientConnectorService::Stub> stub;
    grpc::ClientContext context;
    std::unique_ptr<grpc::ClientReaderWriter<ConnectRequest, ConnectResponse>> stream;
    int lastId = 0;
};

}  // namespace roomtest
