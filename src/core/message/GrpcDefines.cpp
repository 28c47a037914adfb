#include "core/message/GrpcDefines.h"

#include <unordered_map>

// In the one stream mode every descriptor travels inside ConnectRequest; the url names the
// method the call would have on its own and is unique.
#define PHZ_GRPC_DEFINE(service, method)                                                                 \
    const CallDescriptor GrpcDefines::service##_##method{#service "." #method, "/" #service "/" #method, \
                                                         "ConnectRequest", "ConnectResponse", 1};
PHZ_GRPC_DESCRIPTORS(PHZ_GRPC_DEFINE)
#undef PHZ_GRPC_DEFINE

std::vector<std::string> GrpcDefines::getPbFileList() {
    return {"proto/connector.pb"};
}

const std::vector<const CallDescriptor*>& GrpcDefines::all() {
#define PHZ_GRPC_ADDRESS(service, method) &GrpcDefines::service##_##method,
    static const std::vector<const CallDescriptor*> table = {PHZ_GRPC_DESCRIPTORS(PHZ_GRPC_ADDRESS)};
#undef PHZ_GRPC_ADDRESS
    return table;
}

const CallDescriptor* GrpcDefines::findByPath(const std::string& k8sPath) {
    static const std::unordered_map<std::string, const CallDescriptor*> byPath = [] {
        std::unordered_map<std::string, const CallDescriptor*> m;
        for (const CallDescriptor* d : all()) m.emplace(d->k8sPath, d);
        return m;
    }();
    auto it = byPath.find(k8sPath);
    return it == byPath.end() ? nullptr : it->second;
}
