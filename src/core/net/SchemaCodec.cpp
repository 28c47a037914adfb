/*
 * Turns messages into byte bodies and back. encode and encodeResponse both go through package,
 * which writes two big-endian numbers and then the JSON text; decode reads them in the same order
 * and looks the type up among the names given to addType.
 */
#include "core/net/SchemaCodec.h"

#include "core/message/JsonText.h"

namespace {

void putU32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}

// Needs at least four bytes. The unsigned cast keeps a byte such as 0xff from sign-extending over
// the higher bits.
uint32_t getU32(std::string_view in) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(in[static_cast<std::size_t>(i)]);
    return v;
}

}  // namespace

bool SchemaCodec::addType(uint32_t type, const std::string& name) {
    // Both maps are checked before either is written, so they stay exact inverses of each other.
    if (type == RESPONSE_TYPE || name.empty() || names_.count(type) || types_.count(name)) return false;
    names_[type] = name;
    types_[name] = type;
    return true;
}

std::optional<uint32_t> SchemaCodec::typeOf(const std::string& name) const {
    auto it = types_.find(name);
    if (it == types_.end()) return std::nullopt;
    return it->second;
}

std::string SchemaCodec::package(uint32_t type, uint32_t session, const Json& message) {
    std::string out;
    putU32(out, type);
    putU32(out, session);
    out += JsonText::dump(message);
    return out;
}

std::optional<std::string> SchemaCodec::encode(const std::string& name, uint32_t session, const Json& message) const {
    const auto type = typeOf(name);
    if (!type) return std::nullopt;
    return package(*type, session, message);
}

std::string SchemaCodec::encodeResponse(uint32_t session, const Json& message) {
    return package(RESPONSE_TYPE, session, message);
}

std::optional<SchemaCodec::Package> SchemaCodec::decode(std::string_view body) const {
    // Has to come first, because getU32 reads its bytes without a bounds check.
    if (body.size() < kPackageSize) return std::nullopt;
    Package p;
    p.type = getU32(body);
    p.session = getU32(body.substr(4));
    // A response leaves the name empty; the caller finds it by session.
    if (p.type != RESPONSE_TYPE) {
        auto it = names_.find(p.type);
        if (it == names_.end()) return std::nullopt;
        p.name = it->second;
    }
    p.message = JsonText::parse(body.substr(kPackageSize));
    if (p.message.is_discarded()) return std::nullopt;
    return p;
}
