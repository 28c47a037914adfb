/*
 * Turns the differing shapes of a location answer into one flat struct, and that struct back into
 * JSON or a masked log text. Reading first removes an optional wrapper, then picks a form by which
 * keys are present, and accepts the result only when all seven fields were found with the right
 * type.
 */
#include "sdk/amap/AMapLocation.h"

#include "config/PlatformSettings.h"

namespace {

// Leaves out untouched when the key is missing or not a text. An empty text still counts as found.
bool readText(const Json& record, const char* key, std::string& out) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// Whole numbers and fractions both pass, so 30 reads as 30.0, but the text "30" is refused.
bool readNumber(const Json& record, const char* key, double& out) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_number()) return false;
    out = it->get<double>();
    return true;
}

// The chain stops at the first bad field and may leave out half filled, so callers must discard it
// on false, as read does.
bool readAddress(const Json& record, AMapLocation& out) {
    return record.is_object() && readText(record, "province", out.province) && readText(record, "city", out.city) &&
           readText(record, "district", out.district) && readText(record, "street", out.street);
}

// Android and the flat form: the address and the numbers in one record.
bool readFlat(const Json& record, AMapLocation& out) {
    return readAddress(record, out) && readNumber(record, "altitude", out.altitude) &&
           readNumber(record, "longitude", out.longitude) && readNumber(record, "latitude", out.latitude);
}

bool readIos(const Json& location, const Json& reGeocode, AMapLocation& out) {
    const auto coordinate = location.find("coordinate");
    return coordinate != location.end() && coordinate->is_object() && readAddress(reGeocode, out) &&
           readNumber(location, "altitude", out.altitude) && readNumber(*coordinate, "longitude", out.longitude) &&
           readNumber(*coordinate, "latitude", out.latitude);
}

}  // namespace

Json AMapLocation::toJson() const {
    return {{"province", province}, {"city", city},           {"district", district}, {"street", street},
            {"altitude", altitude}, {"longitude", longitude}, {"latitude", latitude}};
}

std::string AMapLocation::masked() const {
    return province + city + " ***";
}

std::optional<AMapLocation> AMapLocation::read(const Json& retValue) {
    if (!retValue.is_object()) return std::nullopt;
    const auto wrapped = retValue.find("didUpdate");
    // Just one wrapper level is removed; {"didUpdate":{"location":{...}}} goes on with the inner
    // object.
    const Json& record = wrapped != retValue.end() ? *wrapped : retValue;
    if (!record.is_object()) return std::nullopt;
    AMapLocation out;
    const auto location = record.find("location");
    if (location == record.end()) {
        if (readFlat(record, out)) return out;
        return std::nullopt;
    }
    if (!location->is_object()) return std::nullopt;
    const auto reGeocode = record.find("reGeocode");
    // The presence of reGeocode picks the form, not the platform. A null reGeocode still counts as
    // present and makes the read fail, with no second try at the flat form.
    const bool ok = reGeocode != record.end() ? readIos(*location, *reGeocode, out) : readFlat(*location, out);
    if (ok) return out;
    return std::nullopt;
}

AMapLocation AMapLocation::desktopSample() {
    const SampleLocationSettings& s = kDesktopSampleLocation;
    // Values are matched to the struct's fields by position. Swapping longitude and latitude here,
    // or reordering the fields in the struct, would still compile.
    return {s.province, s.city, s.district, s.street, s.altitude, s.longitude, s.latitude};
}
