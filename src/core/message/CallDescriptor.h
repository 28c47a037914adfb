#pragma once

#include <string>

// One server call: the path it travels under on the stream ("room.sync"), its gRPC
// method path, the protobuf type names of request and response, and the call type
// (0 unary, 3 bidirectional stream, anything else a message on the open stream).
struct CallDescriptor {
    std::string k8sPath;
    std::string url;
    std::string request;
    std::string respone;
    int type = 1;
};
