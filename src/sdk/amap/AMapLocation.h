#pragma once

#include <optional>
#include <string>

#include "core/Json.h"

// A location in the flat form the server takes: four address texts and three numbers. A
// location is private: logs get masked() only.
struct AMapLocation {
    std::string province;
    std::string city;
    std::string district;
    std::string street;
    double altitude = 0;
    double longitude = 0;
    double latitude = 0;

    // The flat record {province, city, district, street, altitude, longitude, latitude}.
    Json toJson() const;
    // The province and city only; the street and the numbers are masked.
    std::string masked() const;

    // The fix a location answer holds, in any of its forms: wrapped in `didUpdate`, the
    // Android form (`location` with the address and the numbers), the iOS form (`location`
    // with `altitude` and `coordinate`, `reGeocode` with the address) or the flat form.
    // Nothing when the answer lacks a part or has a field of the wrong type.
    static std::optional<AMapLocation> read(const Json& retValue);
    // The fixed sample of the desktop build.
    static AMapLocation desktopSample();
};
