#include "record/BoundedJson.h"

#include <string>

namespace {

using Json = nlohmann::json;

// The library's own tree builder with a count of open containers: the first one past the
// limit stops the parse before anything deeper is built. (The library's filtering reader would
// do the same, but it walks its parent at every closing brace, which is quadratic in a list's
// length.)
class BoundedDomSax {
public:
    BoundedDomSax(Json& out, int maxDepth) : dom_(out, false), maxDepth_(maxDepth) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) { return dom_.number_float(v, s); }
    bool string(Json::string_t& v) { return dom_.string(v); }
    bool binary(Json::binary_t& v) { return dom_.binary(v); }
    bool key(Json::string_t& v) { return dom_.key(v); }
    bool start_object(std::size_t n) { return open() && dom_.start_object(n); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t n) { return open() && dom_.start_array(n); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        return dom_.parse_error(position, token, e);
    }

    bool tooDeep() const { return tooDeep_; }

private:
    bool open() {
        if (++depth_ <= maxDepth_) return true;
        tooDeep_ = true;
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    int maxDepth_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

}  // namespace

nlohmann::json BoundedJson::parse(std::string_view text, bool* tooDeep, int maxDepth) {
    Json value;
    BoundedDomSax sax(value, maxDepth);
    const bool ok = Json::sax_parse(text.begin(), text.end(), &sax);
    if (tooDeep) *tooDeep = sax.tooDeep();
    if (!ok) return Json(Json::value_t::discarded);
    return value;
}
